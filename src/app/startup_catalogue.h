#pragma once
// The settings that every start reads with their defaults and writes back, so that each exists after the
// first start, and the copy of the switches and rule settings into the shared game state.

void loadStartupCatalogue();
