#pragma once

#include <set>

// The visible numbers in use, and the rule that proposes the next one.
class VisibleNumbers {
public:
    // The first gap above the smallest number in use, or the largest + 1; 1 when none is in use.
    int getnextfreenumber() const;
    void addnumber(int number) { numbers_.insert(number); }
    void deletenumber(int number) { numbers_.erase(number); }
    void clear() { numbers_.clear(); }
    bool contains(int number) const { return numbers_.contains(number); }
    int count() const { return static_cast<int>(numbers_.size()); }

private:
    std::set<int> numbers_;
};
