// What the short-curve removal hands to the removal of one short edge.
#ifndef AX_SHORT_CURVE_OPTION_H
#define AX_SHORT_CURVE_OPTION_H

struct AX_SHORT_CURVE_OPTION {
    int clean;           // the removal refines the kept vertex
    int useCurveEnds;    // measure between the curve ends, not the vertices
    int useUv3d;         // also judge by the 3D images of the UV curves
    int mode;            // 0 connect, 1 delete, 2 connect with extension
    int healByExtension; // heal the faces newly at the surviving vertex
};

#endif
