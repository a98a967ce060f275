#pragma once
// The four levels' progress records. One of each lives for a run of the game; the shell makes
// the current one reachable as ClassRef.
#include "state/level_data.h"
#include "state/progress_record.h"

namespace state {

struct Globe12 : ProgressRecord {  // level one
  Globe12() : ProgressRecord(levelData(1)) {}
};
struct Globe1 : ProgressRecord {  // level two
  Globe1() : ProgressRecord(levelData(2)) {}
};
struct Globe2 : ProgressRecord {  // level three
  Globe2() : ProgressRecord(levelData(3)) {}
};
struct Globe3 : ProgressRecord {  // level four
  Globe3() : ProgressRecord(levelData(4)) {}
};

}  // namespace state
