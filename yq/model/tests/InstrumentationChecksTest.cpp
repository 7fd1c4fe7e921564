// The vehicle instrumentation row's dummy attachment and similar channel tests.
#include "yq/model/veh/Instrumentation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using yq::veh::CInstrumentation;

// Builds channel rows and checks two predicates of CInstrumentation: whether the attachment
// belongs to a dummy, and whether two channels are similar. Row fills in the seven fields that the
// similarity cases vary and leaves the rest as a new record has them. Each test walks a table, so
// a new case is one more table row.
CInstrumentation Row(int curve, int vehicle, const std::string& location, const std::string& attachment,
                     const std::string& axis, const std::string& units = "G'S", const std::string& status = "P")
{
    CInstrumentation row;
    row.SetCURNO(curve);
    row.SetVEHNO(vehicle);
    row.SetSENLOC(location);
    row.SetSENATT(attachment);
    row.SetAXIS(axis);
    row.SetYUNITS(units);
    row.SetCHSTAT(status);
    return row;
}

TEST(InstrumentationChecksTest, DummyAttachmentsByPrefixOrWholeCode)
{
    struct SCase {
        const char* attachment;
        bool dummy;
    };
    // HDCG passes on its first two letters, but H and XHD fail. BAPL and ESAF pass while BAPLX and
    // ESAFL fail, so those codes must match whole. Letter case does not count.
    const SCase cases[] = {
        {"hd", true},     {"Hd", true},     {"HDCG", true},  {"H", false},    {"XHD", false},  {"", false},
        {"TIBIA", true},  {"TBX", true},    {"NEKU", true},  {"SHLL", true},  {"CHST", true},  {"RBUL", true},
        {"SPNE", true},   {"LUMB", true},   {"ABDO", true},  {"PVCN", true},  {"SNMU", true},  {"FMRL", true},
        {"KNEL", true},   {"ANKL", true},   {"FOTL", true},  {"FTLR", true},  {"BAPL", true},  {"esaf", true},
        {"Esam", true},   {"ESAR", true},   {"BAPLX", false}, {"ESAFL", false}, {"ESA", false}, {"VECG", false},
        {"LC0101", false}, {"ENGN", false}, {"OTHR", false}, {"STLR", false},
    };
    for (const SCase& c : cases) {
        CInstrumentation row;
        row.SetSENATT(c.attachment);
        EXPECT_EQ(row.IsDummyAttachment(), c.dummy) << c.attachment;
    }
}

TEST(InstrumentationChecksTest, SimilarChannels)
{
    const CInstrumentation base = Row(1, 1, "01", "HDCG", "XL");
    struct SCase {
        const char* name;
        CInstrumentation other;
        bool similar;
    };
    // An equal curve number settles the first case alone. The other rows carry curve 2, so vehicle
    // and texts decide: letter case is ignored, but the trailing blank in "XL " counts.
    const SCase cases[] = {
        {"same curve, all else different", Row(1, 2, "03", "CHST", "YL", "MM", "N"), true},
        {"other vehicle, same texts", Row(2, 2, "01", "HDCG", "XL"), false},
        {"texts in other case", Row(2, 1, "01", "hdcg", "xl", "g's", "p"), true},
        {"other location", Row(2, 1, "03", "HDCG", "XL"), false},
        {"other attachment", Row(2, 1, "01", "HDCX", "XL"), false},
        {"axis with a blank", Row(2, 1, "01", "HDCG", "XL "), false},
        {"other units", Row(2, 1, "01", "HDCG", "XL", "MPS"), false},
        {"other status", Row(2, 1, "01", "HDCG", "XL", "G'S", "N"), false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base.IsSimilarChannel(c.other), c.similar);
        // The relation has to be symmetric, so each pair is also asked the other way round.
        EXPECT_EQ(c.other.IsSimilarChannel(base), c.similar);
    }
    // Empty texts on both sides are equal.
    EXPECT_TRUE(Row(3, 0, "", "", "", "", "").IsSimilarChannel(Row(4, 0, "", "", "", "", "")));
}

} // namespace
