#pragma once
// Numbers of the player's store read as what later code uses them for: a count that drives a
// loop, an index that names a picture, a balance. The store is the player's file and may hold
// anything (edited by hand, damaged, written by an older build), so each reader bounds its
// value where it is read, with one log line naming the key when it had to; a value already in
// bounds reads exactly as the store holds it, and nothing is written back.
#include <string_view>

namespace records {

// A count of `key` from 0 to `ceiling`: absent (or not a whole number) reads as 0, below 0 as 0,
// above the ceiling as the ceiling.
int ReadStoredCount(std::string_view key, int ceiling);

// A number of `key` from `first` to `last`: absent reads as `defaultValue` silently; anything
// else outside the range (or not a whole number) reads as `defaultValue` with a log line.
int ReadStoredIndex(std::string_view key, int first, int last, int defaultValue);

// A balance of `key`, never below 0: absent reads as `defaultValue`; a negative whole number as 0;
// a stored float as its whole part when it is a whole number an int can hold, else as 0 (a
// number, but none a balance can have); a text as absent.
int ReadStoredBalance(std::string_view key, int defaultValue);

}  // namespace records
