// Tolerance group of the calling thread's context. Callers save the group
// with nfGetTol, set their own with nfSetTol and restore the saved one on
// every exit path.
#ifndef ZB_TOLERANCE_H
#define ZB_TOLERANCE_H

extern "C" {

// adPair: point-coincidence and underflow tolerance. Checks the group's
// consistency; on success also sets the parameter, numeric-zero, pole and
// seam tolerances. A failure leaves the group as it was.
int nfSetTol(const double adPair[2], double dFitTol);
// Either output may be null.
int nfGetTol(double adPair[2], double* pdFitTol);

// Refused below the current fitting tolerance.
int nfSetPoleTol(double dTol);
int nfSetSeamTol(double dTol);
int nfGetPoleTol(double* pdTol);
int nfGetSeamTol(double* pdTol);

} // extern "C"

// The calling thread's tolerance group as it was when the holder was made,
// put back when it ends (only if it could be read).
class NfThreadTolGuard {
public:
    NfThreadTolGuard() { m_bSaved = nfGetTol(m_adPair, &m_dFit) == 0; }
    ~NfThreadTolGuard()
    {
        if (m_bSaved)
            nfSetTol(m_adPair, m_dFit);
    }
    NfThreadTolGuard(const NfThreadTolGuard&) = delete;
    NfThreadTolGuard& operator=(const NfThreadTolGuard&) = delete;

private:
    double m_adPair[2] = {0.0, 0.0};
    double m_dFit = 0.0;
    bool m_bSaved = false;
};

#endif
