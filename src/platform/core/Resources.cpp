// The template table.
#include "platform/core/Resources.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"

// Keeps a table of builders by path and makes node trees from it on request. The table is a local
// static, created on first use, so a registration during static initialisation finds it ready.
// Build returns a detached tree, and Instantiate hands that tree to the parent.
std::map<std::string, Resources::Builder, std::less<>>& Resources::Table() {
    static std::map<std::string, Builder, std::less<>> table;
    return table;
}

// Registering a path again replaces its earlier builder.
void Resources::Register(std::string path, Builder builder) { Table()[std::move(path)] = std::move(builder); }

bool Resources::Has(std::string_view path) { return Table().find(path) != Table().end(); }

void Resources::Unregister(std::string_view path) {
    if (auto it = Table().find(path); it != Table().end()) Table().erase(it);
}

std::unique_ptr<Node> Resources::Build(std::string_view path) {
    auto it = Table().find(path);
    if (it == Table().end()) {
        Log::Error("Resources: no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    auto node = it->second();
    if (!node) Log::Error("Resources: the template at \"" + std::string(path) + "\" built nothing");
    return node;
}

Node* Resources::Instantiate(std::string_view path, Node* parent) {
    // Checked before Build, so no tree is made only to be dropped.
    if (!parent) {
        Log::Error("Resources: no parent to put \"" + std::string(path) + "\" under");
        return nullptr;
    }
    auto node = Build(path);
    return node ? parent->AddChild(std::move(node)) : nullptr;
}
