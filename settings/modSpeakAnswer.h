#pragma once

#include "core/SafeFile.h"

// Whether the right answer is spoken after each word of a test, kept as the value "SpeakAnswer"
// beside the test options, "True" or "False".
namespace modSpeakAnswer {
// Off unless "True" is stored, in any letter case: a missing value or any other text is off.
bool speakAnswer();
SafeFile::Result saveSpeakAnswer(bool on);
} // namespace modSpeakAnswer
