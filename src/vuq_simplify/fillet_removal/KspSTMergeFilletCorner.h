// The fillet-corner merging object: a fillet corner that the sending
// system split into several patches is merged into one face. It holds the
// six merging parameters and a colour table (key 1 the colour of merged
// faces, key 0 that of fillet-corner faces left unmerged) that its user
// sets up before running it on a body.
//
// Recognition of fillets and corners is not built yet: a body all of whose
// faces are flat (a plane, or control points within the fit tolerance of
// one plane) has no fillet corner and is done with at once; any other is
// refused with AX_RC_NOT_AVAILABLE and a record naming DoExecute.
#ifndef KSP_ST_MERGE_FILLET_CORNER_H
#define KSP_ST_MERGE_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <map>

class KspSTMergeFilletCorner {
public:
    using Rgb = std::array<int, 3>;
    enum : int {
        COLOR_NOT_MERGED = 0,
        COLOR_MERGED = 1,
        RC_BODY = -1,  // the body cannot be prepared
    };

    KspSTMergeFilletCorner() = default;
    KspSTMergeFilletCorner(const KspSTMergeFilletCorner&) = delete;
    KspSTMergeFilletCorner& operator=(const KspSTMergeFilletCorner&) = delete;

    void SetApproximateTolerance(double d) { m_dApproximateTol = d; }
    void SetCheckRadiusMax(double d) { m_dCheckRadiusMax = d; }
    void SetCheckRadiusMin(double d) { m_dCheckRadiusMin = d; }
    void SetAngleTolerance(double d) { m_dAngleTol = d; }  // degrees
    void SetRadiusCoincidenceTolerance(double d) { m_dRadiusCoincTol = d; }
    void SetFitTolerance(double d) { m_dFitTol = d; }
    double GetApproximateTolerance() const { return m_dApproximateTol; }
    double GetCheckRadiusMax() const { return m_dCheckRadiusMax; }
    double GetCheckRadiusMin() const { return m_dCheckRadiusMin; }
    double GetAngleTolerance() const { return m_dAngleTol; }
    double GetRadiusCoincidenceTolerance() const { return m_dRadiusCoincTol; }
    double GetFitTolerance() const { return m_dFitTol; }

    // Inserts or replaces the entry of the key.
    void SetColor(int iKey, const Rgb& zColor) { m_mColor[iKey] = zColor; }
    const std::map<int, Rgb>& GetColorTable() const { return m_mColor; }

    // Makes the body current and merges the split corner patches of its
    // fillets. 0; -1 no body, or it cannot be made current or read; 90 not
    // available for a body with a face that is not flat.
    int DoExecute(AX_ELEMENT* pzBody);

private:
    double m_dApproximateTol = 0.2;
    double m_dCheckRadiusMax = 10.0;
    double m_dCheckRadiusMin = 0.0;
    double m_dAngleTol = 20.0;
    double m_dRadiusCoincTol = 0.1;
    double m_dFitTol = 0.01;
    std::map<int, Rgb> m_mColor;
};

#endif
