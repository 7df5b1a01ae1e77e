/*
 * Turns the stored large-size setting on or off and reads it.
 */
#pragma once

namespace modLargeSizeReg {
void largeSizeOn();
void largeSizeOff();
bool isLargeSize();
} // namespace modLargeSizeReg
