// How tool tips ("hints") show, for the whole program: not at all (hint state 0), as ordinary
// tool tips (1), or as balloon tips (2). Tips appear 500 ms after the pointer comes to rest,
// hide after 5000 ms, and follow at once (200 ms) when the pointer moves to a neighbour.
#pragma once

namespace vezaza {

// Installs the program's tip handling on the running application (once).
void InstallHintHandling();

// Applies a hint state: 0, 1 or 2; any other value changes nothing.
void ApplyHintState(int hintState);

// The mode in force: 0, 1 or 2.
int HintMode();

} // namespace vezaza
