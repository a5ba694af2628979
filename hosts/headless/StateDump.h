// The state dump: the whole observable state of the app as one JSON object (docs/automation.md).
#pragma once

#include "hosts/common/HostOptions.h"

#include <string>

namespace stage {
class Node;
namespace json {
class Writer;
}
}  // namespace stage

namespace hosts {

class EngineMessages;
class WrittenFiles;

// How far the logs had come at the previous dump, so the next can start there.
struct DumpMarks {
    double time = 0;
    size_t calls = 0;
    size_t audio = 0;
    size_t messages = 0;
};

struct DumpSources {
    ScreenSize screen;
    const WrittenFiles* files = nullptr;       // the writable folder; null lists none
    const EngineMessages* messages = nullptr;  // the engine's log; null lists none
    DumpMarks* marks = nullptr;                // moved on by every dump; null: no dump starts from marks
    bool sinceLast = false;                    // the logs from `marks` on, not from launch
};

std::string stateDumpJson(const DumpSources& sources);

// One node and its subtree as the dump's "tree" shows it, boxes in the main layer's space.
void writeNodeTree(stage::json::Writer& json, stage::Node* node);

}  // namespace hosts
