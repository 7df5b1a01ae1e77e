#pragma once

void largeSizeOn();
void largeSizeOff();
bool isLargeSize();
