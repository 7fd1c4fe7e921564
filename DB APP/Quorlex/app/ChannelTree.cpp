// The channel trees of the vehicle, biomechanics and component databases.
#include "DB APP/Quorlex/app/ChannelTree.h"

#include "DB APP/Quorlex/app/CheckStates.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/tca/TcaData.h"
#include "yq/tca/TcaDbAccess.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <variant>

namespace quorlex {

namespace {

using Key = std::variant<int, std::string>;

// Falls back to the code when the description is empty, even if descriptions are asked for, so a
// group never loses its label for want of a description.
std::string Label(const std::string& code, const std::string& description, bool descriptions)
{
    return descriptions && !description.empty() ? description : code;
}

// One group level of a tree: its key of a channel, and the label of the
// group that key opens (none: the key opens no item).
template <class Channel>
struct SLevel {
    // Compared with the kept key by value. Variants order by alternative first, so an int key
    // never equals a string key and sorts before it.
    std::function<Key(const Channel&)> key;
    // An empty optional keeps the key but adds no item, so the channels and deeper groups hang
    // under the item of the level above.
    std::function<std::optional<std::string>(const Channel&)> label;
};

// Sorts a copy of the channels by the levels' keys and then the extra keys,
// and walks it once: a key that differs from the kept one at its level opens
// a group (under the current item of the level above) and unsets the kept
// keys below; each channel then hangs under the lowest current item.
template <class Channel>
std::vector<CTreeNode> Group(const std::vector<std::shared_ptr<Channel>>& channels,
                             const std::vector<SLevel<Channel>>& levels,
                             const std::function<std::vector<Key>(const Channel&)>& sortKeys,
                             const std::function<CTreeNode(const Channel&)>& item)
{
    // Plain pointers are enough because the caller's list owns the channels for the whole call.
    // Null entries are dropped here, since the comparison and every callback dereference the
    // channel.
    std::vector<const Channel*> sorted;
    for (const auto& channel : channels)
        if (channel)
            sorted.push_back(channel.get());
    // The sort keys must order channels by the level keys first, in level order; otherwise a key
    // could come back later in the walk and open a second group with the same label. Channels with
    // equal sort keys keep their list order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Channel* a, const Channel* b) { return sortKeys(*a) < sortKeys(*b); });

    // A scaffold that is not returned itself: top-level groups, or the channels if there are no
    // levels, collect as its children.
    CTreeNode root;
    std::vector<std::optional<Key>> kept(levels.size());
    // These point into children vectors that can reallocate. That holds up because a push that
    // moves siblings at one level replaces the pointer of that level at once, and the reset keys
    // below force the deeper pointers to be set again before they are used.
    std::vector<CTreeNode*> current(levels.size(), &root);
    for (const Channel* channel : sorted) {
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const Key key = levels[l].key(*channel);
            if (kept[l] && *kept[l] == key)
                continue;
            kept[l] = key;
            // Without this reset, a number that repeats under a new parent would look unchanged:
            // component 1 of vehicle 2, coming right after component 1 of vehicle 1, would land in
            // the group of vehicle 1.
            for (std::size_t below = l + 1; below < levels.size(); ++below)
                kept[below].reset();
            CTreeNode* above = l == 0 ? &root : current[l - 1];
            if (const std::optional<std::string> text = levels[l].label(*channel)) {
                above->children.push_back(CTreeNode{*text, 0, kUnchecked, {}});
                current[l] = &above->children.back();
            } else {
                current[l] = above;
            }
        }
        (levels.empty() ? &root : current.back())->children.push_back(item(*channel));
    }
    // A member of a local is not moved implicitly, so without std::move the whole tree would be
    // copied.
    return std::move(root.children);
}

// The first record that matches, or none (the test's own finders throw for a missing one).
template <class Record, class Match>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records, Match match)
{
    // Null records are skipped, and among duplicates the first in list order wins.
    for (const auto& record : records)
        if (record && match(*record))
            return record;
    return nullptr;
}

std::vector<CTreeNode> NoChannels()
{
    return {CTreeNode{"Signal data or TRACK.STATUS?", 0, kUnavailable, {}}};
}

// "NO SIGNAL # n - " for a channel without data, the middle text, "-Redundant" for a redundant channel.
template <class Channel>
CTreeNode ChannelItem(const Channel& channel, const std::string& middle, const char* redundant)
{
    // For example curve 7 with DASTAT "NO", CHSTAT "R" and middle text "MM X" reads "NO SIGNAL # 7
    // - MM X-Redundant" and cannot be clicked.
    const bool noData = channel.GetDASTAT() == "NO";
    std::string text = noData ? "NO SIGNAL # " + std::to_string(channel.GetCURNO()) + " - " : std::string();
    text += middle;
    if (channel.GetCHSTAT() == "R")
        text += redundant;
    // The curve number travels as item data; CollectCheckedItems casts it back to int for the
    // checked leaves.
    return CTreeNode{text, static_cast<std::uintptr_t>(channel.GetCURNO()), noData ? kUnavailable : kUnchecked, {}};
}

std::string UnitsAndAxis(const std::string& units, const std::string& axisCode, const std::string& axis)
{
    // The code decides whether an axis is shown, the other argument how it reads: "MM" with axis
    // code "X" gives "MM X", with "NA" or an empty code just "MM".
    return axisCode.empty() || axisCode == "NA" ? units : units + " " + axis;
}

template <class Vehicle>
std::string VehicleText(const Vehicle& vehicle, bool descriptions)
{
    return std::to_string(vehicle.GetYEAR()) + " " + Label(vehicle.GetMAKE(), vehicle.GetMAKED(), descriptions) + " " +
           Label(vehicle.GetMODEL(), vehicle.GetMODELD(), descriptions);
}

} // namespace

// Only an empty list gives the message item; a list holding nothing but null entries passes this
// check and yields no items.
std::vector<CTreeNode> BuildBioTree(const yq::CBioTest& test, bool descriptions)
{
    using Channel = yq::bio::CInstrumentation;
    if (test.GetInstrumentationList().empty())
        return NoChannels();
    const auto record = test.GetTest();
    // Worked out once and captured by reference; the label callbacks run only inside the Group
    // call below, while it is still alive.
    const std::string occupant =
        record ? Label(record->GetOCCTYP(), record->GetOCCTYPD(), descriptions) : "UNKNOW OCCUPANT TYPE";
    // The constant key never changes after the first channel, so all channels share one top item,
    // the occupant.
    const std::vector<SLevel<Channel>> levels{
        {[](const Channel&) { return Key(0); }, [&](const Channel&) { return std::optional(occupant); }},
        {[](const Channel& c) { return Key(c.GetSENATT()); },
         [&](const Channel& c) { return std::optional(Label(c.GetSENATT(), c.GetSENATTD(), descriptions)); }}};
    // Units and axis open no group; they only order the channels within an attachment. Both are
    // shown as codes, whatever descriptions says.
    return Group<Channel>(
        test.GetInstrumentationList(), levels,
        [](const Channel& c) { return std::vector<Key>{c.GetSENATT(), c.GetYUNITS(), c.GetAXIS()}; },
        [](const Channel& c) { return ChannelItem(c, UnitsAndAxis(c.GetYUNITS(), c.GetAXIS(), c.GetAXIS()), "-Redundant"); });
}

std::vector<CTreeNode> BuildComTree(const yq::CComTest& test, bool descriptions)
{
    using Channel = yq::com::CInstrumentation;
    if (test.GetInstrumentationList().empty())
        return NoChannels();
    const auto optional = [](std::string text) { return std::optional<std::string>(std::move(text)); };
    const std::vector<SLevel<Channel>> levels{
        {[](const Channel& c) { return Key(c.GetVEHNO()); },
         [&](const Channel& c) {
             // Vehicle number 0 is not looked up, so its group reads "NO VEHICLE # 0" even if a
             // record carries that number.
             const auto vehicle = c.GetVEHNO() != 0 ? FindRecord(test.GetVehicles(), [&](const auto& v) { return v.GetVEHNO() == c.GetVEHNO(); }) : nullptr;
             return optional(vehicle ? VehicleText(*vehicle, descriptions)
                                     : "NO VEHICLE # " + std::to_string(c.GetVEHNO()));
         }},
        {[](const Channel& c) { return Key(c.GetCMPNO()); },
         [&](const Channel& c) -> std::optional<std::string> {
             // Component 0 opens no item, so what follows hangs directly under the vehicle.
             if (c.GetCMPNO() == 0)
                 return std::nullopt;
             // Component numbers count only within their vehicle, so both numbers must match.
             const auto component = FindRecord(test.GetComponents(), [&](const auto& r) {
                 return r.GetVEHNO() == c.GetVEHNO() && r.GetCMPNO() == c.GetCMPNO();
             });
             return component ? Label(component->GetCMPTYP(), component->GetCMPTYPD(), descriptions) + " - " +
                                    Label(component->GetCMPNT(), component->GetCMPNTD(), descriptions)
                              : "NO COMPONENT # " + std::to_string(c.GetCMPNO());
         }},
        {[](const Channel& c) { return Key(c.GetCNFNO()); },
         [&](const Channel& c) -> std::optional<std::string> {
             if (c.GetCNFNO() == 0)
                 return std::nullopt;
             const auto configuration = FindRecord(test.GetConfigurations(), [&](const auto& r) {
                 // All three numbers identify a configuration; the same CNFNO may occur under
                 // another component.
                 return r.GetVEHNO() == c.GetVEHNO() && r.GetCMPNO() == c.GetCMPNO() && r.GetCNFNO() == c.GetCNFNO();
             });
             return configuration ? Label(configuration->GetTSTDEV(), configuration->GetTSTDEVD(), descriptions)
                                  : "NO CONFIGURATION # " + std::to_string(c.GetCNFNO());
         }},
        {[](const Channel& c) { return Key(c.GetSENTYP()); },
         [&](const Channel& c) -> std::optional<std::string> {
             // These types open no item, but a change between them still resets the attachment
             // key: the same attachment under "NA" and under "OT" gives two sibling groups.
             if (c.GetSENTYP() == "OT" || c.GetSENTYP() == "NA")
                 return std::nullopt;
             return Label(c.GetSENTYP(), c.GetSENTYPD(), descriptions);
         }},
        {[](const Channel& c) { return Key(c.GetSENATT()); },
         [&](const Channel& c) { return optional(Label(c.GetSENATT(), c.GetSENATTD(), descriptions)); }}};
    return Group<Channel>(
        test.GetInstrumentationList(), levels,
        [](const Channel& c) {
            // The first five keys repeat the level keys in their order, which keeps each group in
            // one run; the last two only order the channels inside it.
            return std::vector<Key>{c.GetVEHNO(), c.GetCMPNO(), c.GetCNFNO(), c.GetSENTYP(),
                                    c.GetSENATT(), c.GetYUNITS(), c.GetAXIS()};
        },
        [](const Channel& c) { return ChannelItem(c, UnitsAndAxis(c.GetYUNITS(), c.GetAXIS(), c.GetAXIS()), "-Redundant"); });
}

std::vector<CTreeNode> BuildVehicleTree(const yq::CVehicleTest& test, bool descriptions)
{
    using Channel = yq::veh::CInstrumentation;
    if (test.GetInstrumentationList().empty())
        return NoChannels();
    // Barrier channels (VEHNO 0) open neither a location nor an attachment.
    const std::vector<SLevel<Channel>> levels{
        {[](const Channel& c) { return Key(c.GetVEHNO()); },
         [&](const Channel& c) {
             if (c.GetVEHNO() == 0)
                 return std::optional<std::string>("BARRIER");
             // A number without a record still gets its group, labelled with the number, so its
             // channels stay reachable.
             const auto vehicle =
                 FindRecord(test.GetVehicles(), [&](const auto& v) { return v.GetVEHNO() == c.GetVEHNO(); });
             return std::optional<std::string>(vehicle ? VehicleText(*vehicle, descriptions)
                                                       : "VEHICLE " + std::to_string(c.GetVEHNO()));
         }},
        {[](const Channel& c) { return c.GetVEHNO() == 0 ? Key(0) : Key(c.GetSENLOC()); },
         [&](const Channel& c) -> std::optional<std::string> {
             if (c.GetVEHNO() == 0 || c.GetSENLOC() == "OT" || c.GetSENLOC() == "NA")
                 return std::nullopt;
             return Label(c.GetSENLOC(), c.GetSENLOCD(), descriptions);
         }},
        {[](const Channel& c) { return c.GetVEHNO() == 0 ? Key(0) : Key(c.GetSENATT()); },
         [&](const Channel& c) -> std::optional<std::string> {
             if (c.GetVEHNO() == 0)
                 return std::nullopt;
             return Label(c.GetSENATT(), c.GetSENATTD(), descriptions);
         }}};
    return Group<Channel>(
        test.GetInstrumentationList(), levels,
        [](const Channel& c) {
            // Barrier channels are ordered by location and attachment too, although their level
            // keys are a constant 0 and open no groups for them.
            return std::vector<Key>{c.GetVEHNO(), c.GetSENLOC(), c.GetSENATT(), c.GetYUNITS(), c.GetAXIS()};
        },
        [&](const Channel& c) {
            // With no attachment group above it, a barrier channel carries the attachment in its
            // own text in place of units and axis.
            if (c.GetVEHNO() == 0)
                return ChannelItem(c, Label(c.GetSENATT(), c.GetSENATTD(), descriptions), "-REDUNDANT");
            // Units and axis follow descriptions here, but the axis code still decides whether the
            // axis is shown.
            return ChannelItem(c,
                               UnitsAndAxis(Label(c.GetYUNITS(), c.GetYUNITSD(), descriptions), c.GetAXIS(),
                                            Label(c.GetAXIS(), c.GetAXISD(), descriptions)),
                               "-Redundant");
        });
}

CNodeTree::CNodeTree(std::vector<CTreeNode>& roots) : m_roots(roots)
{
    // Top-level items get a null parent, which is where UpdateParentState stops climbing.
    Index(m_roots, nullptr);
}

void CNodeTree::Index(std::vector<CTreeNode>& level, H parent)
{
    for (std::size_t i = 0; i < level.size(); ++i) {
        // Places are keyed by node address, so growing or shrinking a children vector afterwards
        // would leave stale entries; changing text or state does no harm.
        m_places[&level[i]] = SPlace{parent, i + 1 < level.size() ? &level[i + 1] : nullptr};
        Index(level[i].children, &level[i]);
    }
}

CNodeTree::H CNodeTree::Next(H item) const
{
    // A null or unknown handle gives null, which ends a sibling walk.
    const auto it = m_places.find(item);
    return it != m_places.end() ? it->second.next : nullptr;
}

CNodeTree::H CNodeTree::Parent(H item) const
{
    const auto it = m_places.find(item);
    return it != m_places.end() ? it->second.parent : nullptr;
}

std::vector<CTreeNode> BuildTcaTree(const yq::CTcaData& data, int testNumber)
{
    const auto& channels = data.GetInsts();
    if (channels.empty())
        return {CTreeNode{"No TCA data found.", 1, kUnavailable, {}}};
    std::vector<CTreeNode> roots;
    // Vehicles drive the tree: a channel whose VEHNO matches no listed vehicle above 0 does not
    // appear.
    for (const yq::CTcaVehInfo& vehicle : data.GetVehicles()) {
        if (vehicle.VEHNO <= 0)
            continue;
        // The references to the vehicle, sub-type and type nodes stay valid because each vector
        // grows again only after the work on its last node is done.
        CTreeNode& top = roots.emplace_back();
        top.text = std::to_string(vehicle.YEAR) + " " + vehicle.MAKED + " " + vehicle.MODELD;
        top.data = static_cast<std::uintptr_t>(testNumber);
        // Gathers one text from this vehicle's channels that pass the filter. Each text must come
        // once, or the loops below would build the same group, with the same channels, again.
        const auto texts = [&](auto&& pick, auto&& keep) {
            std::vector<std::string> list;
            for (const yq::CTcaInstInfo& c : channels)
                if (c.VEHNO == vehicle.VEHNO && keep(c))
                    list.push_back(pick(c));
            yq::SortUnique(list);
            return list;
        };
        const auto all = [](const yq::CTcaInstInfo&) { return true; };
        for (const std::string& subtype : texts([](const yq::CTcaInstInfo& c) { return c.SUBTYPD; }, all)) {
            CTreeNode& sub = top.children.emplace_back();
            // The placeholder is only shown; the filters below compare with the empty text itself.
            sub.text = subtype.empty() ? "No Sub-Type" : subtype;
            const auto ofSubtype = [&](const yq::CTcaInstInfo& c) { return c.SUBTYPD == subtype; };
            for (const std::string& type : texts([](const yq::CTcaInstInfo& c) { return c.CHANTYPD; }, ofSubtype)) {
                CTreeNode& group = sub.children.emplace_back();
                group.text = type.empty() ? "No channel Type" : type;
                // Scans the whole list by index, which keeps list order within the type and gives
                // each leaf its position.
                for (std::size_t i = 0; i < channels.size(); ++i) {
                    const yq::CTcaInstInfo& c = channels[i];
                    if (c.VEHNO != vehicle.VEHNO || c.SUBTYPD != subtype || c.CHANTYPD != type)
                        continue;
                    CTreeNode& leaf = group.children.emplace_back();
                    // The position in GetInsts(), not the curve number, so it has meaning only
                    // against the same unchanged list; CURNO appears only in the text.
                    leaf.data = i;
                    if (c.DASTAT == "NO") {
                        leaf.text = "NO TCA curve # " + c.DASTAT + " - ";
                        leaf.state = kUnavailable;
                    } else {
                        leaf.text = "Curve " + std::to_string(c.CURNO) + ": " + c.YUNITSD;
                    }
                }
            }
        }
    }
    return roots;
}

} // namespace quorlex
