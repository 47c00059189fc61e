// The sample set the set's tests share: built once for a build of the test program and kept in
// the test area, as CTest runs each of its many cases in a process of its own.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/sample_set.h"

// The set with tracks 100 ms long, read from the kept copy (built and kept first when there is
// none for this build of the program).
const SAMPLESET& SharedSampleSet();
// Only the pack of that name from the kept copy; false when the set has none.
bool SharedSamplePack(const std::string& name, SAMPLEPACK* pack);
// Only the named packs of the kept copy, as a set of their own: a fault planted there is found
// by the same rule as in the whole set.
SAMPLESET SmallSampleSet(const std::vector<std::string>& names);
// The checker's faults in SmallSampleSet(names) as kept, worked out by the first process to ask
// and kept beside the copy: every planted case of those packs checks the same clean set.
std::vector<std::string> CleanSampleFaults(const std::vector<std::string>& names);
// `planted` laid out as LayOutSampleSet lays it out, byte for byte, with every pack or member
// that is as it is in `kept` (packs of the kept copy) taken from the kept files instead of being
// compressed again.
std::vector<SAMPLEFILE> LayOutPlanted(const SAMPLESET& planted, const SAMPLESET& kept);
bool AnyFaultHas(const std::vector<std::string>& faults, const std::string& text);
// A planted fault's case: the check of the small set of `packs` names no fault with `expected`
// before `plant` changes it, and one after.
void ExpectPlantedFaultFound(const std::vector<std::string>& packs,
                             const std::function<void(SAMPLESET*)>& plant, const char* expected,
                             const char* rule);
// A case's name from its rule: "a counter's no-page cover" is ACountersNoPageCover.
std::string RuleCaseName(const char* rule);
