/*
 * Answers look-ups on a mode's category rows by scanning them in table order. The three finders
 * return a pointer into categories, or null when no row matches, so such a pointer lasts only
 * while that vector is left unchanged. SetupOrder and Unstepped split the same rows by whether
 * they have a step.
 */
#include "contest/ModeConfig.h"

#include <algorithm>

#include "state/SaveData.h"

const CategoryRow* ModeConfig::ByValue(int value) const {
    for (const auto& row : categories)
        if (row.value == value) return &row;
    return nullptr;
}

const CategoryRow* ModeConfig::ByButton(int button) const {
    for (const auto& row : categories)
        if (row.button == button) return &row;
    return nullptr;
}

const CategoryRow* ModeConfig::Find(Category category) const {
    for (const auto& row : categories)
        if (row.category == category) return &row;
    return nullptr;
}

std::vector<Category> ModeConfig::SetupOrder() const {
    std::vector<const CategoryRow*> stepped;
    for (const auto& row : categories)
        if (row.setupStep != CategoryRow::kNoStep) stepped.push_back(&row);
    // Only the pointers are sorted, so categories keeps its order. std::sort isn't stable: rows
    // sharing a step may come out either way round.
    std::sort(stepped.begin(), stepped.end(), [](auto* a, auto* b) { return a->setupStep < b->setupStep; });
    std::vector<Category> order;
    order.reserve(stepped.size());
    for (auto* row : stepped) order.push_back(row->category);
    return order;
}

std::vector<Category> ModeConfig::Unstepped() const {
    std::vector<Category> out;
    for (const auto& row : categories)
        if (row.setupStep == CategoryRow::kNoStep) out.push_back(row.category);
    return out;
}

std::vector<bool>* ModeConfig::LockListOf(SaveData& save, Category category) const {
    // A category outside the mode gets null before the save record is asked for a list.
    if (!Has(category)) return nullptr;
    return save.LockList(lockRecord, NamesOf(category).lockList);
}
