/*
 * Gives tests the probe's path, set at build time, and its expected output.
 */
#include "ListWriteProbe.h"

namespace ListWriteProbe {

QString program()
{
    return QStringLiteral(WORTELLO_LIST_WRITE_PROBE);
}

QByteArray savedBytes()
{
    return QByteArrayLiteral("der Hund\r\nthe dog\r\ndie Katze\r\nthe cat\r\n");
}

} // namespace ListWriteProbe
