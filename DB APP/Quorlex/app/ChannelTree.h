// The channel trees of the three test databases as plain nodes: labels, item data and check states.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace yq {
class CBioTest;
class CComTest;
class CVehicleTest;
class CTcaData;
} // namespace yq

namespace quorlex {

// One item: its text (Windows-1252), item data (a channel's curve number, 0
// for groups and messages) and state image index (ECheckState).
struct CTreeNode {
    std::string text;
    std::uintptr_t data{0};
    int state{1};
    std::vector<CTreeNode> children;
};

// The trees of the loaded test, top-level items first. Each sorts a copy of
// the test's instrumentation (stable, by the tree's keys) and opens a group
// wherever a key changes; a label shows the code's description in place of
// the code when descriptions is set and the description is not empty.
// Channels whose DASTAT is "NO" are unavailable; a test without channels
// gives the one unavailable item "Signal data or TRACK.STATUS?". Groups are
// not yet marked unavailable (MarkUnavailableGroups does that).
std::vector<CTreeNode> BuildBioTree(const yq::CBioTest& test, bool descriptions);
std::vector<CTreeNode> BuildComTree(const yq::CComTest& test, bool descriptions);
std::vector<CTreeNode> BuildVehicleTree(const yq::CVehicleTest& test, bool descriptions);

// The crash-avoidance tree: per vehicle above 0 (year and the make and
// model descriptions, item data the test number) its channels' sub-types,
// under each its channel types, each sorted and once ("No Sub-Type", "No
// channel Type" label empty ones), and the channels in list order, their
// position in the list as item data. Without channels one unavailable item
// "No TCA data found.".
std::vector<CTreeNode> BuildTcaTree(const yq::CTcaData& data, int testNumber);

// The plain tree as the check rules of CheckStates.h see it; the nodes must
// not be added or removed while it is in use.
class CNodeTree {
public:
    using H = CTreeNode*;
    explicit CNodeTree(std::vector<CTreeNode>& roots);

    H Root() const { return m_roots.empty() ? nullptr : &m_roots.front(); }
    H Child(H item) const { return item->children.empty() ? nullptr : &item->children.front(); }
    H Next(H item) const;
    H Parent(H item) const;
    int State(H item) const { return item->state; }
    void SetState(H item, int state) { item->state = state; }
    std::uintptr_t Data(H item) const { return item->data; }

private:
    struct SPlace {
        H parent{nullptr};
        H next{nullptr};
    };
    void Index(std::vector<CTreeNode>& level, H parent);
    std::vector<CTreeNode>& m_roots;
    std::unordered_map<const CTreeNode*, SPlace> m_places;
};

} // namespace quorlex
