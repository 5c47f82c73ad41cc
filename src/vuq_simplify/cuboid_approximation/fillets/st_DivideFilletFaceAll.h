// Cutting fillet faces across their axis at given parameters.
#ifndef ST_DIVIDE_FILLET_FACE_ALL_H
#define ST_DIVIDE_FILLET_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Cuts the face of each entry that has a cut parameter and still exists at
// its cut parameters (m_adDivParam in m_eNonFilletDir, fitted to the face's
// vertices within dFitTol) and its cross parameters (m_adDivParam2). The
// pieces keep the face's fillet relation; with m_bFlag (forced non-fillet)
// they are marked forced non-fillet and the fillet attribute is kept,
// otherwise it is deleted first. Edges made between two new pieces become
// forced S-edges. A cut that fails is logged and its entry passed over.
// 0; 99 (logged).
int st_DivideFilletFaceAll(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzBody,
                           std::vector<vuq::ST_DIV_DATA>* pvEntry, double dFitTol);

#endif
