// The channel rows and query conditions that the head criteria share.
#pragma once

#include "criteria/auto/ChannelRule.h"

inline constexpr const char* kYqHeadAccelerationAttachments[] = {"HDCG", "HD90"};

// Head accelerations X, Y, Z; the first channel per axis stays.
inline constexpr auto kYqHeadAccelerationRules = YqThreeAxisRules(
    {.attachments = kYqHeadAccelerationAttachments, .sensorType = "AC", .warning = "{SENATT}, {AXIS} axis"});

inline constexpr const char* kYqHeadAccelerationCondition = " and SenAtt in ('HDCG', 'HD90') and sentyp='AC' ";
