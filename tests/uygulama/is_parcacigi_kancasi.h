#pragma once
// Makes the next thread start of this thread fail as a system short of threads does: the
// test binary puts its own pthread_create in front of the system's, which behaves
// normally unless armed.

namespace is_parcacigi_kancasi {

void bozmaya_kur();  // the next pthread_create on this thread fails with EAGAIN
bool kaldir();       // disarms; true when the armed failure happened

}  // namespace is_parcacigi_kancasi
