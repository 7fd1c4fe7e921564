// The check rules of the channel tree: five state images, clicks on them, group states and the checked channels.
#pragma once

#include <cstdint>
#include <vector>

namespace quorlex {

// State image indexes of the tree's items.
enum ECheckState : int {
    kNoCheckBox = 0,
    kUnchecked = 1,
    kChecked = 2,
    kPartlyChecked = 3,     // a group whose children differ
    kUnavailable = 4,       // a channel without data, a message, a group of such; not clickable
    kUnavailableGrey = 5,   // not clickable; no builder sets it
};

// The rules work on any tree that answers, for an item handle H (a null H is
// no item): Root() (the first root item), Child(h), Next(h) (next sibling),
// Parent(h), State(h), SetState(h, s) and Data(h). The view runs them on its
// tree control; the tests on plain trees.

// Depth first, children before their parent: a level of siblings all
// unavailable makes its parent unavailable. Top-level items keep their state.
template <class Tree, class H>
void MarkUnavailableGroups(Tree& tree, H first)
{
    for (H item = first; item; item = tree.Next(item)) {
        const H child = tree.Child(item);
        if (!child)
            continue;
        MarkUnavailableGroups(tree, child);
        bool all = true;
        for (H c = child; c; c = tree.Next(c))
            all = all && tree.State(c) == kUnavailable;
        if (all)
            tree.SetState(item, kUnavailable);
    }
}

// Gives every item below the item its state, except the unavailable ones.
template <class Tree, class H>
void SetChildrenState(Tree& tree, H item, int state)
{
    for (H child = tree.Child(item); child; child = tree.Next(child)) {
        if (tree.State(child) != kUnavailable)
            tree.SetState(child, state);
        SetChildrenState(tree, child, state);
    }
}

// The parent's state from its children, then the same for the parent's
// parent, up to (not including) the first root item: all checked gives
// checked; unchecked and unavailable ones (an unavailable one counting as
// unchecked after the first) give unchecked, a single unavailable child
// unavailable; anything else, or a partly checked child, partly checked.
template <class Tree, class H>
void UpdateParentState(Tree& tree, H item)
{
    const H parent = tree.Parent(item);
    if (!parent)
        return;
    enum { kNone, kUncheckedLike, kCheckedLike } kind = kNone;
    int c = kUnchecked;
    for (H child = tree.Child(parent); child; child = tree.Next(child)) {
        const int s = tree.State(child);
        if (s == kPartlyChecked) {
            c = kPartlyChecked;
            break;
        }
        if (kind == kNone) {
            kind = s == kUnchecked || s == kUnavailable ? kUncheckedLike : kCheckedLike;
            c = s;
        } else if (kind == kUncheckedLike) {
            if (s == kUnavailable || s == kUnchecked) {
                c = kUnchecked;
            } else {
                c = kPartlyChecked;
                break;
            }
        } else if (s == kChecked) {
            c = kChecked;
        } else {
            c = kPartlyChecked;
            break;
        }
    }
    tree.SetState(parent, c);
    if (parent != tree.Root())
        UpdateParentState(tree, parent);
}

// A click on the item's state image: unchecked becomes checked, checked and
// partly checked become unchecked, and the subtree and the ancestors follow.
// Answers false, changing nothing, for an item that cannot be clicked.
template <class Tree, class H>
bool ClickCheckState(Tree& tree, H item)
{
    const int state = tree.State(item);
    int next = 0;
    if (state == kUnchecked)
        next = kChecked;
    else if (state == kChecked || state == kPartlyChecked)
        next = kUnchecked;
    else
        return false;
    tree.SetState(item, next);
    if (tree.Child(item))
        SetChildrenState(tree, item, next);
    if (item != tree.Root())
        UpdateParentState(tree, item);
    return true;
}

// The item data of the checked items without children, in display order; an
// unchecked group is passed over whole.
template <class Tree, class H>
void CollectCheckedItems(const Tree& tree, H first, std::vector<int>& numbers)
{
    for (H item = first; item; item = tree.Next(item)) {
        const H child = tree.Child(item);
        if (child) {
            if (tree.State(item) != kUnchecked)
                CollectCheckedItems(tree, child, numbers);
        } else if (tree.State(item) == kChecked) {
            numbers.push_back(static_cast<int>(tree.Data(item)));
        }
    }
}

template <class Tree>
std::vector<int> CollectCheckedNumbers(const Tree& tree)
{
    std::vector<int> numbers;
    CollectCheckedItems(tree, tree.Root(), numbers);
    return numbers;
}

} // namespace quorlex
