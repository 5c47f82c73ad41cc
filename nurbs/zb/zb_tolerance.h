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
// derived tolerances included, put back as it was when it ends. Also a
// group that was never set (which nfGetTol refuses to read) comes back, so
// that no setting leaks to later calls on the thread.
class NfThreadTolGuard {
public:
    NfThreadTolGuard();
    ~NfThreadTolGuard();
    NfThreadTolGuard(const NfThreadTolGuard&) = delete;
    NfThreadTolGuard& operator=(const NfThreadTolGuard&) = delete;

private:
    // Point, underflow, fitting, parameter, numeric zero, pole, seam.
    double m_adSaved[7] = {0, 0, 0, 0, 0, 0, 0};
};

#endif
