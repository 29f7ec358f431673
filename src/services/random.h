#pragma once
// The one pseudo-random source of the app. Service objects reseed it from the time of day when they are made,
// unless a fixed seed was asked for (the test driver), which then makes every run repeat.

void seedRandomFromTimeOfDay();
void fixRandomSeed(unsigned seed);
/// A non-negative random integer.
int drawRandom();
