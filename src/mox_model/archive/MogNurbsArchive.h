// NURBS curve, surface and volume records in the object archive. Each record
// starts with its own version (5 is written) and frames its parts in sized
// blocks, so a reader can pass over a record it does not want.
#ifndef MOG_NURBS_ARCHIVE_H
#define MOG_NURBS_ARCHIVE_H

#include "nurbs/zb/zb_types.h"

namespace mox {

class KxmArchive;

// Writers: throw "pzNbs != NULL" / "pzNbf != NULL" / "pzNbv != NULL" for null.
void MogSerializeNwCurve(KxmArchive& ar, const NW_CURVE* pzNbs);
void MogSerializeNfSurface(KxmArchive& ar, const NF_SURFACE* pzNbf);
void MogSerializeNvVolume(KxmArchive& ar, const NV_VOLUME* pzNbv);

// Readers: a new record owned by the caller (free it with nwFreNbs, nfFreNbf,
// nvFreNbv), or null when bSkip is set, in which case the record is passed
// over by its block sizes.
NW_CURVE* MogDeserializeNwCurve(KxmArchive& ar, bool bSkip);
NF_SURFACE* MogDeserializeNfSurface(KxmArchive& ar, bool bSkip);
NV_VOLUME* MogDeserializeNvVolume(KxmArchive& ar, bool bSkip);

} // namespace mox

#endif
