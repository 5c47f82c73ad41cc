// The fillet-corner merging object: a fillet corner that the sending
// system split into several patches is merged into one face. It holds the
// six merging parameters and a colour table (key 1 the colour of merged
// faces, key 0 that of every other face, key 2 that of the faces of a
// corner whose merge failed) that its user sets up before running it on a
// body. It recognises the fillets, gathers the corner patches, classifies
// them by their three fillets and merges those that qualify.
#ifndef KSP_ST_MERGE_FILLET_CORNER_H
#define KSP_ST_MERGE_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_removal/sp_CreateMergedSurfaceFrom3SidedFilletCorner.h"

#include <array>
#include <map>
#include <vector>

class KspSTMergeFilletCorner {
public:
    using Rgb = std::array<int, 3>;
    enum : int {
        COLOR_NOT_MERGED = 0,
        COLOR_MERGED = 1,
        COLOR_MERGE_FAILED = 2,
        RC_BODY = -1,        // the body cannot be made current or recognised
        RC_FILLETS = 10,     // the fillet faces cannot be listed
        RC_CORNERS = 20,     // the fillet corners cannot be listed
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

    // Makes the body current, recognises its fillets and merges the split
    // corner patches; the fillet settings are restored on every path. 0
    // (also when nothing was merged); -1 no body, or it cannot be made
    // current or recognised; 10, 20 as MergeRecognisedCorners.
    int DoExecute(AX_ELEMENT* pzBody);

    // The steps after recognition, on a body whose fillet attributes are in
    // place: the fillet table, the corners, their merging, the painting,
    // the log counts and the summary. 0; 10 the fillet faces, 20 the
    // fillet corners cannot be listed (each with its message).
    int MergeRecognisedCorners(AX_ELEMENT* pzBody);

    // The fillet table: one entry per fillet face that is not a corner,
    // its radius the mean of the attribute's two, kind 2 when the face
    // curves outwards across the fillet. Unreadable attributes are passed
    // over. 0; -1 the attributes cannot be listed.
    static int BuildFilletTable(AX_ELEMENT* pzBody, SpFilletMap* pmFillet);
    // The corner records: the fillet-corner faces grouped by connection,
    // each group classified; groups that do not classify are dropped. 0;
    // -1 the attributes cannot be listed.
    int DetectCorners(AX_ELEMENT* pzBody, const SpFilletMap& mFillet, std::vector<SpFilletCorner>* pvCorner) const;
    // Corners of kind 1, 2, 3, 5, 6 or 7 with two faces or more.
    static bool IsMergeTarget(const SpFilletCorner& zCorner);
    // Merges one corner into a single face on the merged surface, built
    // from the boundary edges; the edges only the patch used go. On 0 the
    // record holds the new face and its boundary. -1 not a mergeable
    // three-sided corner; 60 no surface; 61-64 the boundary's loops, 65 no
    // shared vertex of the first two edges, 66 a patch face's edges, 100
    // the new face's surface or ids (all with the body unchanged); 67 a
    // patch face could not be deleted (those before it stay deleted and the
    // record's lists are empty; when it was the first, body and record are
    // unchanged); 100 the new face could not be built after the patch was
    // deleted (the record's lists are empty).
    int MergeCorner(SpFilletCorner* pzCorner) const;
    // Joins two edges at their shared vertex into *ppzJoined. 0 (also with
    // either edge missing, nothing joined); -1 no shared vertex or nothing
    // joined; 10, 11 a far vertex; 20 the join; 30 not exactly one new edge
    // between the far vertices.
    static int JoinEdges(AX_ELEMENT* pzFirst, AX_ELEMENT* pzSecond, AX_ELEMENT** ppzJoined);
    // The sides of a boundary: runs of edges between the vertices where
    // the boundary turns by more than the angle (degrees); a run that goes
    // on smoothly over the chain's start is put in front.
    static std::vector<std::vector<AX_ELEMENT*>> SplitSides(const std::vector<AX_ELEMENT*>& vBoundary,
                                                            double dAngleDeg);
    // The colour id of a table colour.
    static int ColorId(const Rgb& zColor);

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
