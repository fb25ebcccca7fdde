// The memories M1 and M2: store and recall go through the entry; add and
// subtract take the DISPLAYED text, whichever register it came from.
#include "PanelFixture.h"

// Keys | display | entry | accumulator | pending | M1 | M2
INSTANTIATE_TEST_SUITE_P(Memories, KeySequenceTest, ::testing::Values(
    KeyCase{"", "0", "", "", kOpNone, "", ""},                 // opening empties both
    KeyCase{"M1+ M1>", "0", "0", kAny, kAnyOp, "0"},           // empty memory + displayed "0"
    KeyCase{"5 M1<", "5", "", "", kOpNone, "5"},               // the display keeps the stored number
    KeyCase{"5 M1< M1+", "5", "", kAny, kAnyOp, "10"},         // adds the displayed 5 again
    KeyCase{"1 0 M1< 3 M1-", "3", "", kAny, kAnyOp, "7"},      // memory minus display
    KeyCase{"5 M1< 2 M1- M1>", "3", "3", kAny, kAnyOp, "3"},
    KeyCase{"5 M1< M1<", "5", "", kAny, kAnyOp, ""},           // storing an empty entry empties M1
    KeyCase{"5 M1>", "", "", kAny, kAnyOp, ""},                // recalling an empty memory empties the entry
    KeyCase{"5 M1< M1C", "5", "", kAny, kAnyOp, ""},           // clear leaves the display
    KeyCase{"5 M1< C M1>", "5", "5", "", kOpNone, "5"},        // "C" keeps the memories
    KeyCase{"5 M1< 6 M2< M2C", "6", "", kAny, kAnyOp, "5", ""},
    KeyCase{"5 M2< M2> + 1 =", "6", "", "6", kOpNone, "", "5"},
    KeyCase{"5 M2< M2> 2", "52", "52", kAny, kAnyOp, kAny, "5"},  // a recalled value is an entry
    KeyCase{"2 + 3 = M1+", "5", "", "5", kOpNone, "5"},        // the displayed accumulator
    KeyCase{"2 + 3 M1+", "3", "", "2", kOpAdd, "3"},           // accumulator and pending untouched
    KeyCase{"2 + 3 M1< =", "2", "", "2", kOpNone, "3"},        // the stored entry no longer takes part
    KeyCase{"1 . 5 M1< M1+ M1+ M1>", "4.5", "4.5", kAny, kAnyOp, "4.5"}));
