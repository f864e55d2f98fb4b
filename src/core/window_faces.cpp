#include "window_faces.h"

namespace kremnedol {

// Above whatever window is open, even a modal one, so that the fight can always be fought.
void WindowFaces::startVirusAttack() {
    navigator_.show("TForm6", Modality::ModalNonBlocking);
}

void WindowFaces::startAutomaticScan() {
    if (pressScanStart) pressScanStart();
    // The daily cycle goes on, and the clock with it, while the check runs.
    navigator_.show("TForm9", Modality::ModalNonBlocking);
}

}  // namespace kremnedol
