// The fillet-corner merging of one body and its settings: the tolerances
// of the merge and the colours given to merged (key 1) and unmerged (key
// 0) faces. The merging step builds one object per body, sets it from the
// model and runs it.
#ifndef KSP_ST_MERGE_FILLET_CORNER_H
#define KSP_ST_MERGE_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class KspSTMergeFilletCorner {
public:
    // The colour of faces that were merged and of those that were not.
    enum : int32_t { COLOR_NOT_MERGED = 0, COLOR_MERGED = 1 };

    KspSTMergeFilletCorner();
    ~KspSTMergeFilletCorner();
    KspSTMergeFilletCorner(const KspSTMergeFilletCorner&) = delete;
    KspSTMergeFilletCorner& operator=(const KspSTMergeFilletCorner&) = delete;

    // Merges the fillet corner faces of the body with these settings.
    // Least form: refuses with AX_RC_NOT_AVAILABLE (90) and a record naming
    // itself; the body is left as it is.
    int DoExecute(AX_ELEMENT* pzBody);

    std::string m_strFirst;
    uint8_t m_bFirst;
    std::string m_strSecond;
    uint8_t m_bSecond;
    double m_dApproximationTol;
    double m_dRadiusMax;
    double m_dRadiusMin;
    double m_dAngleTol;
    double m_dRadiusCoincTol;
    double m_dFitTol;
    std::map<int32_t, std::array<int32_t, 3>> m_mColor;
};

#endif
