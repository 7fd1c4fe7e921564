// Component and biomechanics detail records: their field tables, clearing and copying.
#include "DB APP/Quorlex/signalbuffer/DetailInfo.h"

namespace quorlex {

QX_RECORD_OPERATIONS(CCompInfo, QX_COMP_FIELDS)
QX_RECORD_OPERATIONS(CConfInfo, QX_CONF_FIELDS)
QX_RECORD_OPERATIONS(CRibInfo, QX_RIB_FIELDS)
QX_RECORD_OPERATIONS(COcciInfo, QX_OCCI_FIELDS)
QX_RECORD_OPERATIONS(CGaugeInfo, QX_GAUGE_FIELDS)
QX_RECORD_OPERATIONS(CChbdInfo, QX_CHBD_FIELDS)
QX_RECORD_OPERATIONS(CBoccInfo, QX_BOCC_FIELDS)
QX_RECORD_OPERATIONS(CAnthInfo, QX_ANTH_FIELDS)

} // namespace quorlex
