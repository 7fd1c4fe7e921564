// The chest displacement section and the criteria channel listing: channels read through the agent, filtered, combined and listed.
#include "DB APP/Hostrel/rules/TextTests.h"
#include "DB APP/Hostrel/rules/Verification.h"

#include "criteria/auto/AutoTTI.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <iomanip>
#include <stdexcept>

namespace hostrel {

namespace {

using Channel = std::shared_ptr<yq::veh::CInstrumentation>;
using Signal = std::shared_ptr<yq::CNSignal>;

// The channel into a new signal; a read the agent refuses throws its text,
// so that no value is shown for a channel that was not read.
Signal ReadChannel(yq::CDataAgent* agent, const yq::veh::CInstrumentation& channel)
{
    // Thrown like a refused read, so that callers handle a missing agent and a failed curve in the
    // same place.
    if (agent == nullptr)
        throw std::runtime_error("No data source to read curve " + std::to_string(channel.GetCURNO()) + " from.");
    auto signal = std::make_shared<yq::CNSignal>();
    // The curve has to be chosen before the read. If choosing fails, the read is not tried and the
    // error text is that of the choice.
    if (!agent->SetCurveNumber(channel.GetCURNO()) || !agent->ReadSignal(*signal))
        throw std::runtime_error(agent->GetErrorText());
    return signal;
}

// Sets the flags anew for each field, so nothing set on the stream earlier changes the columns.
// The width is a minimum: a text of 9 characters in a column of 7 is not cut and moves the rest of
// the line by two.
void Field(std::ostream& out, int width, const std::string& text)
{
    out.flags(std::ios::right);
    out << std::setw(width) << text;
}

// Each channel gets a heading line of its own.
void Listing(std::ostream& out, const Channel& channel)
{
    WriteChannelListingHeader(out);
    WriteChannelLine(out, channel);
}

// A working copy becomes the listing's line of the resultant.
void MarkResultant(yq::veh::CInstrumentation& channel)
{
    // Axis "R" also makes WriteChannelLine show 0 as the curve number, since no stored curve
    // belongs to the line. The record passed is changed, so it must be a copy.
    channel.SetAXIS("R");
    channel.SetSIGNALNAME("Resultant");
    channel.SetDASTAT("");
}

// The three axes of one attachment: scan, read, prepare and list; the head
// block filters at CFC 1000 and computes the resultant, the chest block lists only.
struct STriaxial {
    const char* attachment;
    const char* sensorType; // nullptr: any
    const char* message;
    bool prepare;
};

// Nothing is listed unless all three axes were read. Missing axes and errors are reported in the
// output, so the caller goes on with its next block.
void ListTriaxial(const STriaxial& block, const std::vector<Channel>& set, yq::CDataAgent* agent, std::ostream& out)
{
    Signal x, y, z;
    Channel xChannel, yChannel, zChannel;
    std::string error;
    // The loop does not stop at the first match: a later channel of the same axis replaces the
    // earlier one, signal and record together.
    for (const Channel& channel : set) {
        if (!IEquals(channel->GetSENATT(), block.attachment) ||
            (block.sensorType != nullptr && !IEquals(channel->GetSENTYP(), block.sensorType)))
            continue;
        try {
            const std::string& axis = channel->GetAXIS();
            if (IContains(axis, "X")) {
                x = ReadChannel(agent, *channel);
                xChannel = channel;
            }
            if (IContains(axis, "Y")) {
                y = ReadChannel(agent, *channel);
                yChannel = channel;
            }
            if (IContains(axis, "Z")) {
                z = ReadChannel(agent, *channel);
                zChannel = channel;
            }
        } catch (const std::exception& e) {
            out << '\n' << block.message << '\n';
            error = e.what();
            break;
        }
    }
    if (!x || !y || !z) {
        out << '\n' << block.message << '\n';
        if (!error.empty())
            out << error << '\n';
        return;
    }
    // Lines are written as the work goes on, so after a failure the channels already listed stay
    // in the output, followed by the message.
    try {
        out << '\n';
        if (block.prepare)
            x->FilterCfc(1000);
        Listing(out, xChannel);
        if (block.prepare)
            y->FilterCfc(1000);
        Listing(out, yChannel);
        if (block.prepare) {
            z->FilterCfc(1000);
            Listing(out, zChannel);
            yq::CNSignal resultant;
            resultant.Resultant3(yq::CNSignal(*x), yq::CNSignal(*y), yq::CNSignal(*z));
        } else {
            Listing(out, zChannel);
        }
        // Changed only after the X line has been written, because the same record now becomes the
        // resultant's line. It stays changed in the working copies.
        MarkResultant(*xChannel);
        Listing(out, xChannel);
    } catch (const std::exception& e) {
        out << '\n' << block.message << '\n' << e.what() << '\n';
    }
}

// The first channel of the attachment (exact case) read and prepared.
void ListSingle(const char* attachment, const char* message, void (*prepare)(yq::CNSignal&),
                const std::vector<Channel>& set, yq::CDataAgent* agent, std::ostream& out)
{
    // Takes the first match, unlike ListTriaxial, where the last one counts.
    Channel found;
    for (const Channel& channel : set) {
        if (channel->GetSENATT() == attachment) {
            found = channel;
            break;
        }
    }
    if (!found) {
        out << '\n' << message << '\n';
        return;
    }
    try {
        // Reading and preparing come before any output, so a failure leaves the message and no
        // half-written listing.
        const Signal signal = ReadChannel(agent, *found);
        prepare(*signal);
        out << '\n';
        Listing(out, found);
    } catch (const std::exception& e) {
        out << '\n' << message << '\n' << e.what() << '\n';
    }
}

// The calculation picks the channels; this function finds the records of the curves it used and
// lists them under their labels.
void ListTti(int vehicle, const std::string& location, const std::vector<Channel>& set, yq::CDataAgent* agent,
             yq::CVehicleTest* test, std::ostream& out)
{
    static constexpr const char* kLabels[] = {"Primary TTI X Signal",   "Primary TTI Y Signal",
                                              "Primary TTI Z Signal",   "Redundant TTI X Signal",
                                              "Redundant TTI Y Signal", "Redundant TTI Z Signal"};
    try {
        YqAutoTTI tti;
        tti.SetVehicleNumber(vehicle);
        tti.SetOccupantLocation(location);
        if (!tti.ComputeVehicleTest(agent, test)) {
            out << '\n' << "TTI error: ";
            // A failure without messages still gets a text, so the line does not end after the
            // colon.
            if (tti.GetMessages().empty())
                out << "Unknown\n";
            for (const std::string& message : tti.GetMessages())
                out << message << '\n';
            return;
        }
        const auto& slots = tti.GetSignals();
        // Three signals are the primary set, six add the redundant one. The check also keeps the
        // index within the six labels.
        if (slots.size() != 3 && slots.size() != 6) {
            out << '\n' << "TTI requires three tests." << '\n';
            return;
        }
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // An empty slot is passed over but keeps its place, so the others keep their labels:
            // slot 4 is "Redundant TTI Y Signal" even when slot 3 is empty.
            if (!slots[slot])
                continue;
            for (const Channel& channel : set) {
                // The label is written only once the record is found. A curve that the caller's
                // selection has left out of the set gives no output at all.
                if (channel->GetCURNO() == slots[slot]->GetCurveNumber()) {
                    out << '\n' << kLabels[slot] << '\n';
                    Listing(out, channel);
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        out << '\n' << "TTI error: " << e.what() << '\n';
    }
}

} // namespace

// The widths add up to 71 characters and have to match those in WriteChannelLine, or the headings
// no longer stand over their columns.
void WriteChannelListingHeader(std::ostream& out)
{
    Field(out, 5, "CURNO");
    Field(out, 6, "VEHNO");
    Field(out, 7, "SENTYP");
    Field(out, 7, "SENLOC");
    Field(out, 7, "SENATT");
    Field(out, 5, "AXIS");
    Field(out, 7, "DASTAT");
    Field(out, 7, "CHSTAT");
    Field(out, 20, "SIGNALNAME");
    out << '\n';
}

void WriteChannelLine(std::ostream& out, const std::shared_ptr<const yq::veh::CInstrumentation>& channel)
{
    if (!channel)
        return;
    // A resultant shows 0 here although its record still has the curve number of the X channel it
    // was made from.
    Field(out, 5, IEquals(channel->GetAXIS(), "R") ? std::string("0") : std::to_string(channel->GetCURNO()));
    Field(out, 6, std::to_string(channel->GetVEHNO()));
    Field(out, 7, channel->GetSENTYP());
    Field(out, 7, channel->GetSENLOC());
    Field(out, 7, channel->GetSENATT());
    Field(out, 5, channel->GetAXIS());
    Field(out, 7, channel->GetDASTAT());
    Field(out, 7, channel->GetCHSTAT());
    Field(out, 20, channel->GetSIGNALNAME());
    out << '\n';
}

// Adds one text with a line for each chest displacement channel not marked "NO". Without such a
// channel no text is added, which makes the report one text shorter.
bool CVerification::CalculateChestDisplacement()
{
    CFindings f;
    for (const auto& channel : m_test->GetInstrumentationList()) {
        if (!IEquals(channel->GetSENATT(), "CHST") || !IEquals(channel->GetSENTYP(), "DS") ||
            IEquals(channel->GetDASTAT(), "NO"))
            continue;
        // Caught per channel, so one unreadable curve gives an error line and the next channels
        // are still calculated.
        try {
            const Signal signal = ReadChannel(m_agent.get(), *channel);
            signal->FilterCfc(600);
            double minimum = 0.0;
            double timeOfMinimum = 0.0;
            double maximum = 0.0;
            double timeOfMaximum = 0.0;
            // The reset makes the line show 0 when no peaks are found, whatever the failed call
            // has left in the variable.
            if (!signal->GetYPeaks(minimum, timeOfMinimum, maximum, timeOfMaximum))
                minimum = 0.0;
            f << "Curve Number: " << channel->GetCURNO() << " Calculate Value - Filter at CFC 600: " << minimum << '\n';
        } catch (const std::exception& e) {
            f << "Curve Number: Error: " << e.what() << '\n';
        }
    }
    if (!f.IsEmpty())
        m_texts.push_back("\n\nChest Displacement Calculation\n" + std::string(f.view()) + "\n");
    return true;
}

// Builds a single text for all occupants together; a test without occupants adds none.
bool CVerification::ListCriteriaChannels()
{
    const auto& occupants = m_test->GetOccupants();
    if (occupants.empty())
        return true;
    // Working copies: marking a resultant never changes the loaded test.
    std::vector<Channel> copies;
    // Each record is copied, not just its pointer, because MarkResultant writes into it. The
    // copies are made once and shared by all occupants.
    for (const auto& channel : m_test->GetInstrumentationList())
        copies.push_back(std::make_shared<yq::veh::CInstrumentation>(*channel));
    CFindings f;
    for (const auto& occupant : occupants) {
        const int vehicle = occupant->GetVEHNO();
        const std::string& location = occupant->GetOCCLOC();
        // The occupant's channels: same vehicle and location, channel status "P" and data status
        // other than "NO". The blocks below see only these.
        std::vector<Channel> set;
        for (const Channel& channel : copies)
            if (channel->GetVEHNO() == vehicle && IEquals(channel->GetSENLOC(), location) &&
                IEquals(channel->GetCHSTAT(), "P") && !IEquals(channel->GetDASTAT(), "NO"))
                set.push_back(channel);
        // Written before the blocks, so an occupant without usable channels still has a heading,
        // followed by the messages of what was not found.
        f << "\n\nVehicle Number: " << vehicle << " Occupant Location: " << location << "\n\n";
        ListTriaxial({"HDCG", nullptr, "HDCG requireds three valid signals.", true}, set, m_agent.get(), f);
        ListTriaxial({"CHST", "AC", "CHST requireds three valid signals.", false}, set, m_agent.get(), f);
        ListSingle("FMRR", "No FMRR found in the test.", [](yq::CNSignal& s) { s.FilterCfc(600); }, set,
                   m_agent.get(), f);
        ListSingle("FMRL", "No FMRL found in the test.", [](yq::CNSignal& s) { s.FilterCfc(600); }, set,
                   m_agent.get(), f);
        ListTti(vehicle, location, set, m_agent.get(), m_test.get(), f);
        ListSingle("PVCN", "No PVCN found in the test.", [](yq::CNSignal& s) { s.Fir100(false); }, set,
                   m_agent.get(), f);
    }
    m_texts.push_back(f.str());
    return true;
}

} // namespace hostrel
