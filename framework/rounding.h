// Rounding rules shared by geometry scaling and number conversion: nearest, ties to even.
#pragma once

int RoundHalfEven(double value);
int ScaleValue(int value, float factor);
int UnscaleValue(int value, float factor);
