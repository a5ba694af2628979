// Main layer lookup and readable class names.
#include "hosts/common/SceneQuery.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace hosts {
namespace {

// Finds the running scene's main layer, names node classes in readable form and turns scene points
// into window pixels. Class names come from the run-time type, demangled and then cut to their
// last part. Points go through a node's world transform and then the director's convertToUI(), so
// they follow where the node stands at the time of the call.
std::string demangle(const char* mangled)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// "game::app::MainScreen" -> "MainScreen"; templates are left whole.
std::string withoutNamespaces(const std::string& name)
{
    // A cut at the last "::" would turn "game::Box<game::Item>" into "Item>".
    if (name.find('<') != std::string::npos) return name;
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

stage::Node* mainLayer()
{
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::string classNameOf(const stage::Node* node)
{
    if (!node) return {};
    const std::string full = demangle(typeid(*node).name());
    if (full.rfind("stage::", 0) == 0) return node->getTypeName();
    return withoutNamespaces(full);
}

std::string runningSceneClass() { return classNameOf(mainLayer()); }

stage::Vec2 designToWindow(const stage::Vec2& designPoint)
{
    const stage::Node* layer = mainLayer();
    const stage::Vec2 world = layer ? layer->convertToWorldSpace(designPoint) : designPoint;
    return stage::Director::getInstance()->convertToUI(world);
}

stage::Vec2 nodeCentreInWindow(const stage::Node* node)
{
    // The node is used without a test, so unlike in classNameOf() it must not be null.
    const stage::Size size = node->getContentSize();
    const stage::Vec2 world = node->convertToWorldSpace({size.width / 2, size.height / 2});
    return stage::Director::getInstance()->convertToUI(world);
}

bool isInWindow(const stage::Vec2& p)
{
    const stage::Size frame = stage::Director::getInstance()->getFrameSize();
    return p.x >= 0 && p.y >= 0 && p.x <= frame.width && p.y <= frame.height;
}

}  // namespace hosts
