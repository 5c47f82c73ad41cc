// Archive primitives of the point-tree records: floats as 4 bytes in the
// archive's byte order, counted float and byte runs, level tables. Readers
// check counts against the remaining bytes before they allocate.
#ifndef KXM_EP_MOSPT_ARCHIVE_IO_H
#define KXM_EP_MOSPT_ARCHIVE_IO_H

#include "mox_model/ooc/KxmEpMosptLevel.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;

void MogEpWriteFloat(KxmArchive& ar, float f);
float MogEpReadFloat(KxmArchive& ar);
void MogEpWriteFloats(KxmArchive& ar, const std::vector<float>& vf);
void MogEpReadFloats(KxmArchive& ar, std::vector<float>& vf);
void MogEpWriteBytes(KxmArchive& ar, const std::vector<unsigned char>& vb);
void MogEpReadBytes(KxmArchive& ar, std::vector<unsigned char>& vb);
void MogEpWriteLevels(KxmArchive& ar, const KxmEpMosptLevel* az);
// The ends must not decrease and the last must equal nPoints.
void MogEpReadLevels(KxmArchive& ar, KxmEpMosptLevel* az, uint64_t nPoints);
// The generic archive exception for a record that contradicts itself.
[[noreturn]] void MogEpThrowBadRecord(KxmArchive& ar);

} // namespace mox

#endif
