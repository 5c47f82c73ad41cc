// The worst span of a recalculated intersection curve, shared by the checks
// against two surfaces and against a plane and a surface.
#ifndef MC_WORST_SPAN_H
#define MC_WORST_SPAN_H

// Samples inside each checked span, evenly spaced.
constexpr int MC_CHK_SAMPLES = 7;

struct McWorstSpan {
    int iSpan = -1;
    double dDev = -1.0;

    void Note(int i, double d)
    {
        if (d > dDev) {
            dDev = d;
            iSpan = i;
        }
    }

    // 0 when no span deviates beyond dFit; -2 when the worst span is too
    // short to split (its squared length within dUnd); else -1 with the span
    // and the old-curve parameter halfway along it.
    int Verdict(double dFit, double dUnd, const double* adParams, int* piWorstSpan, double* pdSplitParam) const
    {
        if (iSpan < 0 || dDev <= dFit)
            return 0;
        const double p = adParams[iSpan], q = adParams[iSpan + 1];
        if ((q - p) * (q - p) <= dUnd)
            return -2;
        *piWorstSpan = iSpan;
        *pdSplitParam = 0.5 * (p + q);
        return -1;
    }
};

#endif
