#pragma once

#include <QByteArray>
#include <QString>

// The listWriteProbe program, which saves the two pairs (der Hund, the dog) and (die Katze, the
// cat) to the path it is given, so that a test can run a save under a system-call fault injector.
namespace ListWriteProbe {

QString program();
// The bytes a successful save of the probe leaves in the file.
QByteArray savedBytes();

} // namespace ListWriteProbe
