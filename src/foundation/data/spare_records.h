#pragma once
// Record layouts that no data file uses yet, kept so that tables can be authored against them. A word is a
// 4-byte number; a reference is text here until a table gives it a shape of its own.
#include <cstdint>
#include <string>

namespace foundation {

struct SerializedRecordBase {
  std::string refA;
};

struct DataRecordK {
  int32_t wordA = 0, wordB = 0;
  std::string refA, refB, refC, refD, refE, refF, refG;
};

struct DataRecordP {
  std::string refA, refB;
};

struct DataRecordQ {
  std::string refA, refB;
};

struct DataRecordR {
  std::string refA, refB, refC;
};

struct DataRecordS {
  std::string refA, refB, refC;
};

struct DataRecordT {
  std::string refA, refB, refC, refD, refE;
};

struct DataRecordU {
  int32_t wordA = 0, wordB = 0, wordC = 0, wordD = 0;
  std::string refA;
};

struct DataRecordV {
  std::string refA, refB, refC;
};

struct DataRecordW {
  int32_t wordA = 0, wordB = 0;
  std::string refA;
  int32_t wordC = 0, wordD = 0;
  std::string refB, refC, refD;
};

struct DataRecordX {
  int32_t wordA = 0, wordB = 0, wordC = 0, wordD = 0;
};

}  // namespace foundation
