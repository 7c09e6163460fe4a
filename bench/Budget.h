// The verdict printed beside each figure and budget. Every miss is remembered, so a
// program ends with status 1 when any of its budgets was missed: `./run bench --check`
// fails on it and lists the lines that said MISSED.
#pragma once

namespace bench {
inline int& MissedBudgets() {
    static int missed = 0;
    return missed;
}

inline const char* Verdict(bool met) {
    if (!met) ++MissedBudgets();
    return met ? "met" : "MISSED";
}

// main's status: 0 when every budget was met.
inline int BudgetStatus() { return MissedBudgets() == 0 ? 0 : 1; }
}  // namespace bench
