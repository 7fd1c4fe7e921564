// Header fields: defaults of a computed channel, plain accessors, the doubles beside the floats, copies.
#include "yq/signal/DataFields.h"
#include "yq/signal/UDSFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Reads headers on which nothing has been set, so a changed default in either class shows up here.
// The texts are compared in pairs by one loop.
TEST(UDSFields, DefaultsOfAComputedChannel)
{
    const yq::CUDSFields f;
    const std::pair<std::string, std::string> texts[] = {
        {f.GetFileId(), "UDS-1992"},     {f.GetFileForm(), "X-Y"},
        {f.GetNumForm(), ""},            {f.GetDimSys(), "MET"},
        {f.GetTestSource(), "USER DATA"}, {f.GetTestName(), "0"},
        {f.GetTestPerformer(), "OTHER"}, {f.GetTestConfiguration(), "OTH"},
        {f.GetFirstRestraint1(), "NONE"}, {f.GetSecondRestraint1(), "NONE"},
        {f.GetFirstRestraint2(), ""},    {f.GetSecondRestraint2(), ""},
        {f.GetChannelForm(), "X-Y"},     {f.GetCurveName(), "0"},
        {f.GetXType(), "TIME"},          {f.GetXUnits(), "SECONDS"},
        {f.GetStatus(), "COMPUTED"},     {f.GetCurveType(), "TIME SERIES"},
        {f.GetDescription(), "COMPUTED / SIMULATED DATA"}, {f.GetYUnits(), ""},
    };
    for (const auto& [value, expected] : texts)
        EXPECT_EQ(value, expected);
    EXPECT_EQ(f.GetFileVersion(), 1);
    EXPECT_EQ(f.GetChannelIndex(), 1);
    EXPECT_EQ(f.GetTestNumber(), 0);
    EXPECT_EQ(f.GetPrefilter(), 1650.0f);
    EXPECT_EQ(f.GetScaleFactor(), 1.0f);
    EXPECT_EQ(f.GetDEL(), 0.0f);

    // CDataFields answers with doubles where the base answers with floats, so both sets need the
    // same starting values: 1650, 1 and 0 here as above.
    const yq::CDataFields d;
    EXPECT_EQ(d.GetPrefilter(), 1650.0);
    EXPECT_EQ(d.GetScaleFactor(), 1.0);
    EXPECT_EQ(d.GetDEL(), 0.0);
    EXPECT_EQ(d.GetXUnits(), "SECONDS");
}

TEST(UDSFields, AccessorsKeepWhatTheyAreGiven)
{
    yq::CDataFields d;
    d.SetTitle("lower case  ");
    EXPECT_EQ(d.GetTitle(), "lower case  ");
    // The double is the channel's value; the float moves only when a file is built.
    d.SetDEL(0.001);
    EXPECT_EQ(d.GetDEL(), 0.001);
    // The qualified call reaches the float that the derived getter hides. It is still 0, so SetDEL
    // wrote the double alone.
    EXPECT_EQ(d.yq::CUDSFields::GetDEL(), 0.0f);
    d.yq::CUDSFields::SetFCUT(100.0f);
    EXPECT_EQ(d.GetFCUT(), 0.0);
    // WidenReals copies the floats over the doubles: FCUT goes from 0 to 100, and the 0.001 given
    // to DEL is lost because its float was never set. It belongs after the floats are filled, not
    // after a double is set.
    d.WidenReals();
    EXPECT_EQ(d.GetFCUT(), 100.0);
    EXPECT_EQ(d.GetDEL(), 0.0); // widened from the float again
}

TEST(UDSFields, ReservedTextsSurviveCopiesButNotFiles)
{
    auto header = std::make_shared<yq::CDataFields>();
    header->SetReserved1("one");
    header->SetReserved3("three");
    header->SetReserved5("five");
    header->SetHIC(700.0);
    yq::CDataFields copy(*header);
    yq::CDataFields assigned;
    assigned.AssignFromShared(header);
    yq::CUDSFields plain;
    plain.AssignFromShared(header);
    // The copies are read through base pointers because a plain CUDSFields must take the texts
    // from a derived header too.
    for (const yq::CUDSFields* f : std::vector<const yq::CUDSFields*>{&copy, &assigned, &plain}) {
        EXPECT_EQ(f->GetReserved1(), "one");
        EXPECT_EQ(f->GetReserved3(), "three");
        EXPECT_EQ(f->GetReserved5(), "five");
    }
    EXPECT_EQ(assigned.GetHIC(), 700.0);
    // Assigning an object to itself must not clear a text before it is copied.
    assigned.AssignFrom(assigned);
    EXPECT_EQ(assigned.GetReserved1(), "one");

    yq::CUDSFile file;
    // The cast assigns the header part alone; the indices and the two samples are set separately
    // and must agree, NFP 0 to NLP 1.
    static_cast<yq::CUDSFields&>(file) = *header;
    file.SetNFP(0);
    file.SetNLP(1);
    file.SetSamples({0.0, 1.0}, {0.0, 1.0});
    file.Encode();
    // A second object decodes the image, so a text still held by the first cannot pass for a
    // stored one.
    yq::CUDSFile read;
    read.Decode(file.GetImage().data(), file.GetImage().size());
    EXPECT_EQ(read.GetReserved1(), "");
    EXPECT_EQ(read.GetReserved5(), "");
}

} // namespace
