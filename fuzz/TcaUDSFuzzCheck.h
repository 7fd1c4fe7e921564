// Shared by the TCA UDS fuzz targets: the channel records that a database load would have given.
#pragma once

#include "yq/tca/TcaData.h"

inline void FillFuzzChannels(yq::CTcaData& data)
{
    for (int curno : {1, 2, 3, 5}) {
        yq::CTcaInstInfo inst;
        inst.CURNO = curno;
        inst.NFP = -2;
        inst.NLP = 7;
        if (curno == 3)
            inst.DASTAT = "NO";
        data.GetInsts().push_back(inst);
    }
}
