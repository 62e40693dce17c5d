// Every floor of the tower, one row each: the climb from "Floor 1" up, then the
// descent from "Floor 0" down, in the order the catalogue lists them. A row X
// names the floor whose record XRecord() its own file writes (ClimbStart.cpp,
// Levels/X.cpp, LevelDec/X.cpp). A new floor is its file, its row here and one
// more floor in game/runtime/tower_height.h (CONTRIBUTING.md says what else).
#pragma once
#include "game/floors/level_record.h"

#define VX_CLIMB_FLOORS(FLOOR)         \
    FLOOR(ClimbStart) /* "Floor 1" */  \
    FLOOR(Level1)     /* "Floor 2" */  \
    FLOOR(Level2)     /* "Floor 3" */  \
    FLOOR(Level3)     /* "Floor 4" */  \
    FLOOR(Level4)     /* "Floor 5" */  \
    FLOOR(Level5)     /* "Floor 6" */  \
    FLOOR(Level6)     /* "Floor 7" */  \
    FLOOR(Level7)     /* "Floor 8" */  \
    FLOOR(Level8)     /* "Floor 9" */  \
    FLOOR(Level9)     /* "Floor 10" */ \
    FLOOR(Level10)    /* "Floor 11" */ \
    FLOOR(Level11)    /* "Floor 12" */ \
    FLOOR(Level12)    /* "Floor 13" */ \
    FLOOR(Level13)    /* "Floor 14" */ \
    FLOOR(Level14)    /* "Floor 15" */ \
    FLOOR(Level15)    /* "Floor 16" */ \
    FLOOR(Level16)    /* "Floor 17" */ \
    FLOOR(Level17)    /* "Floor 18" */ \
    FLOOR(Level18)    /* "Floor 19" */ \
    FLOOR(Level19)    /* "Floor 20" */ \
    FLOOR(Level20)    /* "Floor 21" */ \
    FLOOR(Level21)    /* "Floor 22" */ \
    FLOOR(Level22)    /* "Floor 23" */ \
    FLOOR(Level23)    /* "Floor 24" */ \
    FLOOR(Level24)    /* "Floor 25" */ \
    FLOOR(Level25)    /* "Floor 26" */ \
    FLOOR(Level26)    /* "Floor 27" */ \
    FLOOR(Level27)    /* "Floor 28" */ \
    FLOOR(Level28)    /* "Floor 29" */ \
    FLOOR(Level29)    /* "Floor 30" */ \
    FLOOR(Level30)    /* "Floor 31" */ \
    FLOOR(Level31)    /* "Floor 32" */ \
    FLOOR(Level32)    /* "Floor 33" */ \
    FLOOR(Level33)    /* "Floor 34" */ \
    FLOOR(Level34)    /* "Floor 35" */ \
    FLOOR(Level35)    /* "Floor 36" */ \
    FLOOR(Level36)    /* "Floor 37" */ \
    FLOOR(Level37)    /* "Floor 38" */ \
    FLOOR(Level38)    /* "Floor 39" */ \
    FLOOR(Level39)    /* "Floor 40" */ \
    FLOOR(Level40)    /* "Floor 41" */ \
    FLOOR(Level41)    /* "Floor 42" */ \
    FLOOR(Level42)    /* "Floor 43" */ \
    FLOOR(Level43)    /* "Floor 44" */ \
    FLOOR(Level44)    /* "Floor 45" */ \
    FLOOR(Level45)    /* "Floor 46" */ \
    FLOOR(Level46)    /* "Floor 47" */ \
    FLOOR(Level47)    /* "Floor 48" */ \
    FLOOR(Level48)    /* "Floor 49" */ \
    FLOOR(Level49)    /* "Top Floor" */

#define VX_DESCEND_FLOORS(FLOOR)           \
    FLOOR(Level1Dec)  /* "Floor 0" */      \
    FLOOR(Level2Dec)  /* "Floor -1" */     \
    FLOOR(Level3Dec)  /* "Floor -2" */     \
    FLOOR(Level4Dec)  /* "Floor -3" */     \
    FLOOR(Level5Dec)  /* "Floor -4" */     \
    FLOOR(Level6Dec)  /* "Floor -5" */     \
    FLOOR(Level7Dec)  /* "Floor -6" */     \
    FLOOR(Level8Dec)  /* "Floor -7" */     \
    FLOOR(Level9Dec)  /* "Floor -8" */     \
    FLOOR(Level10Dec) /* "Floor -9" */     \
    FLOOR(Level11Dec) /* "Floor -10" */    \
    FLOOR(Level12Dec) /* "Floor -11" */    \
    FLOOR(Level13Dec) /* "Floor -12" */    \
    FLOOR(Level14Dec) /* "Floor -13" */    \
    FLOOR(Level15Dec) /* "Floor -14" */    \
    FLOOR(Level16Dec) /* "Floor -15" */    \
    FLOOR(Level17Dec) /* "Floor -16" */    \
    FLOOR(Level18Dec) /* "Floor -17" */    \
    FLOOR(Level19Dec) /* "Floor -18" */    \
    FLOOR(Level20Dec) /* "Floor -19" */    \
    FLOOR(Level21Dec) /* "Floor -20" */    \
    FLOOR(Level22Dec) /* "Floor -21" */    \
    FLOOR(Level23Dec) /* "Bottom floor" */ \
    FLOOR(Level24Dec) /* "Bottom", an unused copy */

namespace game {

// Every floor's record, declared from its row, for the catalogue, the solver and
// the tests. A floor's file defines its own and calls no other floor's.
#define VX_DECLARE_FLOOR_RECORD(floor) LevelRecord floor##Record();
VX_CLIMB_FLOORS(VX_DECLARE_FLOOR_RECORD)
VX_DESCEND_FLOORS(VX_DECLARE_FLOOR_RECORD)
#undef VX_DECLARE_FLOOR_RECORD

}  // namespace game
