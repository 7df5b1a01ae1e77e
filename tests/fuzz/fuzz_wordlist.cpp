// Arbitrary bytes as a word list file: the reader must never crash, never go past the pair limit,
// never half-read and never leave an entry without its closing 0; what was read must survive a write and a second read, or be refused by the
// writer with the entry and its row.
#include "core/modFileFunctions.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const ListResult read = modFileFunctions::parseWordList(bytes);

    if (read.pairs.size() > MaxWordPairs)
        abort();
    if (!read.ok() && !read.pairs.isEmpty())
        abort(); // nothing half-read
    if (!read.ok() && modFileFunctions::listMessage(read, {}).isEmpty())
        abort();
    // The entries share one block of characters; each still ends in the 0 Qt expects.
    for (const WordPair &pair : read.pairs) {
        if (pair.german.utf16()[pair.german.size()] != 0
            || pair.english.utf16()[pair.english.size()] != 0)
            abort();
    }

    // Whatever was read, the writer stores so that it reads back the same, or refuses it with a
    // reason and gives no bytes.
    if (read.ok()) {
        const EncodedList encoded = modFileFunctions::encodeWordList(read.pairs);
        if (encoded.result.ok()) {
            const ListResult again = modFileFunctions::parseWordList(encoded.bytes);
            if (!again.ok() || again.pairs != read.pairs)
                abort();
        } else if (encoded.result.status != ListStatus::EntryNotStorable || encoded.result.row < 1
                   || encoded.result.row > read.pairs.size() || !encoded.bytes.isEmpty()) {
            abort();
        }
    }
    return 0;
}
