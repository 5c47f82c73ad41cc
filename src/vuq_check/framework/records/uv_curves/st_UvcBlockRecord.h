// The records of short segments (201) and cusps (202) of UV curves in 3D:
// one record an edge, related to every UV curve of the edge that has them,
// with one block of texts per related UV curve in the same order: "%5ld"
// the number of items, "%25.16E%25.16E%25.16E" the 3D point of the first,
// then per item "%5ld%25.16E" (201: segment index, length) or
// "%25.16E%25.16E" (202: cusp parameter, angle in degrees). A record of
// one UV curve may hold the older layout of the point and one item.
#ifndef ST_UVC_BLOCK_RECORD_H
#define ST_UVC_BLOCK_RECORD_H

#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

#include <array>
#include <vector>

struct StUvcBlocks {
    std::vector<AX_ELEMENT*> vpzUvc;
    std::vector<std::vector<double>> vvdFirst;  // indices (201) or parameters (202)
    std::vector<std::vector<double>> vvdSecond; // lengths or angles
    std::vector<std::array<double, 3>> vaPoint;
};

// The getter's steps for iCheck (201 or 202): the attribute's type and
// related UV curves, then with bValues every block. Codes as the getters
// give them; *pz holds what was read only on success.
int st_ReadUvcBlocks(int32_t iCheck, CkRecordReader& zReader, bool bValues, StUvcBlocks* pz);

// The blocks of nUvc related UV curves in the reader's nData texts, into
// the lists of *pz (its UV curves untouched).
int st_ReadUvcBlockValues(int32_t iCheck, CkRecordReader& zReader, int nUvc, int nData, StUvcBlocks* pz);

// The setter for iCheck: records the UV curve's items, merged with the
// record that the other UV curves of its edge share. The merged record is
// made whole before the old one is deleted, so a failure keeps the old.
int st_SetUvcBlockRecord(int32_t iCheck, AX_ELEMENT* pzUvc, int n, const double* adFirst, const double* adSecond,
                         const double adPoint[3], AX_ELEMENT** ppzAttr);

#endif
