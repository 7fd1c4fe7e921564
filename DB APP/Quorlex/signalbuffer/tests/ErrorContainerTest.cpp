// Tests of the error container: two texts per message, merging in order, and a container merged with itself.
#include "DB APP/Quorlex/signalbuffer/ErrorContainer.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorlex;

namespace {

// Builds small containers from letters and compares the joined primary texts, so that one string
// such as RSPQ shows both content and order. Of makes the containers and Primaries reads them
// back. The cases cover single messages, merging at the front and at the back, and merging a
// container with itself, where the source changes while it is being read.
std::string Primaries(const ESErrorContainer& c)
{
    std::string out;
    for (int i = 0; i < c.GetCount(); ++i)
        out += c.GetPrimaryText(i);
    return out;
}

// Makes one message per letter, with the capital as primary text and its small letter as
// secondary: 'S' is 83, and 83 + 32 = 115 is 's'. The sum gives small letters only for A to Z; an
// empty text gives an empty container.
ESErrorContainer Of(const char* primaries)
{
    ESErrorContainer c;
    for (const char* p = primaries; *p; ++p)
        c.AddMessage(std::string(1, *p), std::string(1, static_cast<char>(*p + 32)));
    return c;
}

} // namespace

TEST(ErrorContainer, MessagesAndTheirTwoTexts)
{
    ESErrorContainer c;
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_EQ(c.GetLastIndex(), -1);
    EXPECT_STREQ(c.GetPrimaryText(0), "");
    // AddMessage answers the new count, not the index of the message, which is one less.
    EXPECT_EQ(c.AddMessage("A", "B"), 1);
    EXPECT_STREQ(c.GetPrimaryText(0), "A");
    EXPECT_STREQ(c.GetSecondaryText(0), "B");
    // An index on either side of the range answers the empty text, so callers may read without
    // checking first.
    EXPECT_STREQ(c.GetPrimaryText(-1), "");
    EXPECT_STREQ(c.GetSecondaryText(1), "");
    EXPECT_EQ(c.AddMessage(ErrorMessage("C", "D")), 2);
    EXPECT_EQ(c.GetLastIndex(), 1);
    ErrorMessage m("P", "S"), n("Q", "T");
    // Both texts change places: m then holds Q and T, n holds P and S.
    Swap(m, n);
    EXPECT_STREQ(m.GetPrimaryText(), "Q");
    EXPECT_STREQ(n.GetSecondaryText(), "S");
    m.Clear();
    EXPECT_STREQ(m.GetPrimaryText(), "");
    c.Clear();
    EXPECT_EQ(c.GetCount(), 0);
}

TEST(ErrorContainer, MergingKeepsTheOrder)
{
    ESErrorContainer pq = Of("PQ");
    const ESErrorContainer rs = Of("RS");
    // The inserted messages go in front as a block and keep their own order: RSPQ, not SRPQ.
    pq.InsertMessages(rs);
    EXPECT_EQ(Primaries(pq), "RSPQ");
    EXPECT_EQ(pq.GetCount(), 4);
    ESErrorContainer append = Of("PQ");
    // AppendMessages answers how many messages were added, here 2, while AddMessage answers the
    // total.
    EXPECT_EQ(append.AppendMessages(rs), 2);
    EXPECT_EQ(Primaries(append), "PQRS");
    EXPECT_STREQ(append.GetSecondaryText(3), "s");
    ESErrorContainer empty;
    // PrependTo writes into its argument, not into the object it is called on. An empty target
    // stays empty, whereas Z becomes XYZ.
    Of("XY").PrependTo(empty);
    EXPECT_EQ(empty.GetCount(), 0);
    ESErrorContainer target = Of("Z");
    Of("XY").PrependTo(target);
    EXPECT_EQ(Primaries(target), "XYZ");
    // The cast picks the pointer overload; a null list adds nothing.
    target.InsertMessages(static_cast<const std::vector<ErrorMessage>*>(nullptr));
    target.AppendMessages(static_cast<const std::vector<ErrorMessage>*>(nullptr));
    target.AppendMessages(&rs.GetMessages());
    EXPECT_EQ(Primaries(target), "XYZRS");
    ESErrorContainer sum = Of("A");
    sum += rs;
    EXPECT_EQ(Primaries(sum), "ARS");
    sum = rs;
    EXPECT_EQ(Primaries(sum), "RS");
    ESErrorContainer copy(sum);
    EXPECT_EQ(copy.GetCount(), 2);
}

TEST(ErrorContainer, ItselfAsTheSource)
{
    ESErrorContainer c = Of("AB");
    // The reference stays bound to c through the reassignments below, so each merge reads the
    // container it is changing. A loop running to the live count would not end, and growth could
    // move the messages being read.
    const ESErrorContainer& self = c;
    c.InsertMessages(self);
    EXPECT_EQ(Primaries(c), "ABAB");
    c = Of("AB");
    EXPECT_EQ(c.AppendMessages(self), 2);
    EXPECT_EQ(Primaries(c), "ABAB");
    c = Of("AB");
    c += self;
    EXPECT_EQ(Primaries(c), "ABAB");
    c = Of("AB");
    c = self;
    EXPECT_EQ(Primaries(c), "AB");
    c.PrependTo(c);
    EXPECT_EQ(Primaries(c), "ABAB");
    c = Of("AB");
    // GetMessages gives access to the container's own list, so this overload meets the same
    // overlap without seeing the container itself.
    c.InsertMessages(c.GetMessages());
    EXPECT_EQ(Primaries(c), "ABAB");
}
