#include "window_faces.h"

namespace kremnedol {

void WindowFaces::startVirusAttack() {
    navigator_.show("TForm6", Modality::Modeless);
}

void WindowFaces::startAutomaticScan() {
    if (pressScanStart) pressScanStart();
    navigator_.show("TForm9", Modality::Modal);
}

}  // namespace kremnedol
