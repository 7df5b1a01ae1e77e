// Arbitrary bytes as a word list file: the reader and the counter must agree, never crash and
// never go past the pair limit; what was read must survive a write and a second read.
#include "core/modFileFunctions.h"

#include <QUtf8StringView>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const WordListRead read = parseWordList(bytes);
    const WordPairCount count = countWordPairsIn(bytes);

    if (read.ok() != count.ok())
        abort();
    if (read.ok() && read.pairs.size() != count.count)
        abort();
    if (read.pairs.size() > MaxWordPairs || count.count > MaxWordPairs)
        abort();
    if (!read.ok() && !read.pairs.isEmpty())
        abort(); // nothing half-read

    // Entries that the writer accepts read back unchanged, as long as the file format can hold
    // them (no comma, no line break, no leading quote or space, no trailing space).
    bool storable = read.ok();
    for (const WordPair &pair : read.pairs) {
        for (const QString *entry : {&pair.german, &pair.english}) {
            if (entry->contains(u',') || entry->contains(u'\r') || entry->contains(u'\n')
                || entry->startsWith(u'"') || entry->startsWith(u' ') || entry->endsWith(u' '))
                storable = false;
        }
    }
    if (storable) {
        QByteArray encoded;
        QString error;
        const bool encodable = encodeWordList(read.pairs, &encoded, &error);
        // Bytes that also read as UTF-8 are taken as UTF-8 by design; only the rest must come
        // back exactly.
        const bool lookLikeUtf8 = encoded.startsWith("\xEF\xBB\xBF")
            || (QUtf8StringView(encoded).isValidUtf8()
                && std::any_of(encoded.cbegin(), encoded.cend(), [](char c) { return c & 0x80; }));
        if (encodable && !lookLikeUtf8) {
            const WordListRead again = parseWordList(encoded);
            if (!again.ok() || again.pairs != read.pairs)
                abort();
        }
    }
    return 0;
}
