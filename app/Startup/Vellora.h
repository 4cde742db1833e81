#pragma once
// TVelloraProgram: the program's windows, made in start-up order. Program().ProgramDir and
// Program().Arguments are set before; the application object exists. The main window is
// made hidden: running the message loop shows it, and the program ends when it closes.

#include <memory>

#include "app/Instance/HandOver.h"
#include "app/Instance/InstanceLock.h"

namespace vellora {

class TFM_BMMgr;
class TFM_Vellora;

class TVelloraProgram {
 public:
  TVelloraProgram();
  ~TVelloraProgram();

  TFM_Vellora& MainWindow() const { return *FM_Vellora; }
  TFM_BMMgr& BookmarkManager() const { return *FM_BMMgr; }

 private:
  TInstanceLock InstanceLock;
  std::unique_ptr<TFM_Vellora> FM_Vellora;
  std::unique_ptr<TFM_BMMgr> FM_BMMgr;
  // The first copy takes the files that later starts hand over (app/Instance/HandOver.h).
  std::unique_ptr<TFileReceiver> Receiver;
};

}  // namespace vellora
