// Arbitrary bytes as a word list file: the reader and the counter must agree, never crash and
// never go past the pair limit; what was read must survive a write and a second read, or be
// refused by the writer.
#include "core/modFileFunctions.h"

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

    // Whatever was read, the writer stores so that it reads back the same, or refuses it with a
    // reason and writes nothing.
    if (read.ok()) {
        QByteArray encoded;
        QString error;
        if (encodeWordList(read.pairs, &encoded, &error)) {
            const WordListRead again = parseWordList(encoded);
            if (!again.ok() || again.pairs != read.pairs)
                abort();
        } else if (error.isEmpty() || !encoded.isEmpty()) {
            abort();
        }
    }
    return 0;
}
