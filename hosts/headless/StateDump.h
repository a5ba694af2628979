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

struct DumpSources {
    ScreenSize screen;
    const WrittenFiles* files = nullptr;  // the writable folder; null lists none
    const EngineMessages* messages = nullptr;  // the engine's log; null lists none
};

std::string stateDumpJson(const DumpSources& sources);

// One node and its subtree as the dump's "tree" shows it, boxes in the main layer's space.
void writeNodeTree(stage::json::Writer& json, stage::Node* node);

}  // namespace hosts
