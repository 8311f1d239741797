// Templates registered under a resource path ("Prefabs/UI/Panels/MenuPanel") and
// instantiated by path. A template is a builder that makes a detached node tree;
// its components wake when the tree enters the scene under the given parent.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Node;

class Resources {
public:
    using Builder = std::function<std::unique_ptr<Node>()>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    static void Unregister(std::string_view path);

    // Builds the template under `parent`; a missing path logs one line and creates nothing.
    static Node* Instantiate(std::string_view path, Node* parent);
    static std::unique_ptr<Node> Build(std::string_view path);

private:
    static std::map<std::string, Builder, std::less<>>& Table();
};
