/*
 * Moves the text of one template pane to and from a file, and asks about unsaved edits before the
 * window closes. Each button leads through a file dialog to the load or save step, which does the
 * file work and leaves showing errors to its caller. After a success that step moves the baseline,
 * the text against which a pane counts as edited, and the folder where the next dialog of any bar
 * starts. The closing question uses the same comparison and the same save path.
 */
#include "template_bar.h"

#include "code_pane.h"

#include "model/templates.h"

#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>

namespace orvane {

namespace {

// The folder of the last template file, for the next file dialog of this session.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

const QString &fileFilter()
{
    // Built at the first call and kept, so it stays in the language installed at that moment.
    static const QString filter = TemplateBar::tr("模板 (*.txt *.java *.jsp *.html *.htm);;所有文件 (*)");
    return filter;
}

} // namespace

// The baseline is the pane's text at this moment: fill the pane with its default text first, or
// the filling counts as an edit.
TemplateBar::TemplateBar(CodePane *pane, const QString &caption, QWidget *parent)
    : QWidget(parent), m_pane(pane), m_caption(caption), m_baseline(pane->toPlainText())
{
    // Derived from the pane's object name, which must be set before the bar is made.
    setObjectName(pane->objectName() + QStringLiteral("Template"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    auto *load = new QPushButton(tr("载入模板…"), this);
    load->setObjectName(QStringLiteral("loadTemplate"));
    load->setToolTip(tr("从文件读入这个模板（UTF-8 文本）"));
    auto *save = new QPushButton(tr("保存模板…"), this);
    save->setObjectName(QStringLiteral("saveTemplate"));
    save->setToolTip(tr("把这个模板写入文件（UTF-8 文本）"));
    layout->addWidget(load);
    layout->addWidget(save);
    layout->addStretch(1);
    connect(load, &QPushButton::clicked, this, &TemplateBar::loadFromChosenFile);
    connect(save, &QPushButton::clicked, this, &TemplateBar::saveToChosenFile);
}

// Compares whole texts, so a character typed and then deleted again leaves the pane unedited.
bool TemplateBar::isEdited() const { return m_pane->toPlainText() != m_baseline; }

bool TemplateBar::load(const QString &path, QString *error, QString *details)
{
    // The same reader as orvane-gen's template options: what it refuses is refused here too.
    TemplateFile file = ReadTemplateFile(path);
    // A refused file returns before the pane, the baseline or the folder is touched;
    // loadFromChosenFile tells the user so.
    if (!file.ok()) {
        const QString shown = QDir::toNativeSeparators(path);
        switch (file.fault) {
        case TemplateFile::Fault::NotRegular:
            *error = tr("%1 不是普通文件。模板须是不超过 1 MiB 的 UTF-8 文本文件。").arg(shown);
            break;
        case TemplateFile::Fault::TooLarge:
            *error = tr("%1 大于 1 MiB。模板须是不超过 1 MiB 的 UTF-8 文本文件。").arg(shown);
            break;
        case TemplateFile::Fault::NotUtf8:
            *error = tr("%1 不是 UTF-8 文本。模板须是不超过 1 MiB 的 UTF-8 文本文件。").arg(shown);
            break;
        default:
            *error = tr("无法读取模板 %1。").arg(shown);
            break;
        }
        if (details)
            *details = QStringLiteral("%1: cannot read the template: %2").arg(path, file.reason);
        return false;
    }
    // The pane takes the text before the next line moves it away; in the other order the pane
    // could be left empty.
    m_pane->setPlainText(file.text);
    m_baseline = std::move(file.text);
    lastFolder() = QFileInfo(path).absolutePath();
    return true;
}

bool TemplateBar::save(const QString &path, QString *error)
{
    // Read once, so the bytes written and the new baseline come from the same string.
    const QString text = m_pane->toPlainText();
    QSaveFile f(path);
    // QSaveFile replaces the target at commit(), so a failure in any of the three steps leaves an
    // existing file as it was. An empty pane writes 0 bytes, which is not below 0, and gives an
    // empty file.
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit()) {
        *error = tr("无法写入模板 %1：%2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    m_baseline = text;
    lastFolder() = QFileInfo(path).absolutePath();
    return true;
}

bool TemplateBar::loadFromChosenFile()
{
    const QString path =
        QFileDialog::getOpenFileName(window(), tr("载入模板 %1").arg(m_caption), lastFolder(), fileFilter());
    // An empty path means the dialog was cancelled: false, with no message.
    if (path.isEmpty())
        return false;
    QString error;
    QString details;
    if (!load(path, &error, &details)) {
        showError(tr("模板 %1 没有载入，窗格里的文本没有变。").arg(m_caption), error, details);
        return false;
    }
    return true;
}

bool TemplateBar::saveToChosenFile()
{
    const QString path =
        QFileDialog::getSaveFileName(window(), tr("保存模板 %1").arg(m_caption), lastFolder(), fileFilter());
    if (path.isEmpty())
        return false;
    QString error;
    if (!save(path, &error)) {
        showError(error);
        return false;
    }
    // A save changes nothing on screen: the window's status bar says it happened, and where.
    if (auto *bar = window()->findChild<QStatusBar *>())
        bar->showMessage(tr("模板 %1 已保存到 %2。").arg(m_caption, QDir::toNativeSeparators(path)));
    return true;
}

void TemplateBar::showError(const QString &message, const QString &reason, const QString &details)
{
    QMessageBox box(QMessageBox::Critical, window()->windowTitle(), message, QMessageBox::Ok, window());
    // The reason is in the user's words; the reader's own text goes to 详细信息.
    box.setInformativeText(reason);
    // Failed saves pass no details, and the box then has no details button.
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

bool SaveEditedTemplates(QWidget *window, const QList<TemplateBar *> &bars)
{
    QList<TemplateBar *> edited;
    QStringList captions;
    for (TemplateBar *bar : bars) {
        if (bar->isEdited()) {
            edited << bar;
            captions << bar->caption();
        }
    }
    if (edited.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Question, window->windowTitle(),
                    TemplateBar::tr("模板 %1 已修改。下次启动时模板仍从默认文本开始。关闭前把修改保存到文件吗？")
                        .arg(captions.join(TemplateBar::tr("、"))),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.button(QMessageBox::Save)->setText(TemplateBar::tr("保存…"));
    box.button(QMessageBox::Discard)->setText(TemplateBar::tr("不保存"));
    box.button(QMessageBox::Cancel)->setText(TemplateBar::tr("取消"));
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    // Stops at the first save that fails or is cancelled. With three edited panes and the second
    // cancelled, the first is on disk with its baseline moved, so the next close asks about the
    // other two.
    for (TemplateBar *bar : std::as_const(edited))
        if (!bar->saveToChosenFile())
            return false;
    return true;
}

} // namespace orvane
