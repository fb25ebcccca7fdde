// The loop every series of the elementary functions runs: add the next term
// to the sum until the sum stands still. Each series brings its own
// recurrence; the loop fixes the order of the steps around it, which is part
// of every result's digits.
#pragma once

#include "InPlace.h"
#include "LimbNumber.h"

// The unchanged-sum test is not trusted before this index.
constexpr int kMinTerms = 10;

// What a step must leave at zero before the loop looks one term ahead: the
// term itself, or the change it made to the sum (a term below the sum's last
// digit changes nothing).
enum class Watch { Term, Change };

struct SeriesRule {
    int maxTerms;  // the cap
    Watch watch;
    bool stopWhenUnchanged;  // also end when the sum stood still after kMinTerms terms
};

// Whether a step left the sum's value as it was. On texts the difference
// is formed and compared with zero; on limbs the two values are compared
// directly, which gives the same answer without a subtraction and rewrites
// neither operand.
template <class N>
bool SumUnchanged(const N& sum, const N& previous)
{
    N change = sum - previous;
    return change == 0;
}

inline bool SumUnchanged(const CLimbNumber& sum, const CLimbNumber& previous) { return sum.SameValue(previous); }

// A series provides, on its own number type N:
//   N& Next();                 the next term, one step of its recurrence
//   bool FollowingVanishes();  whether the term after it comes out as 0,
//                              changing no value
//   void Advance();            moves its counter on for the next step
// and the loop, per step: previous = sum; sum = sum + term; if the watched
// value is 0 and the following term vanishes, stop; advance; if the sum did
// not change (and the rule says so), stop.
template <class N, class Series>
N SumUntilSettled(Series& series, N sum, const SeriesRule& rule)
{
    for (int i = 0; i < rule.maxTerms; ++i) {
        N previous = sum;
        N& term = series.Next();
        AssignSum(sum, sum, term);
        bool stalled;
        if (rule.watch == Watch::Term) {
            stalled = term == 0;
        } else {
            stalled = SumUnchanged(sum, previous);
        }
        if (stalled && series.FollowingVanishes()) break;
        series.Advance();
        if (rule.stopWhenUnchanged && sum == previous && i > kMinTerms) break;
    }
    return sum;
}
