<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Metin, metin kutusunun kapasitesini aşıyor</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Yükleme.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Yükleme günlüğü</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Kurulum, yüklemeyi başarıyla tamamladı. Yüklenen yazılımı kullanmak için bilgisayarınızı yeniden başlatmanız gerekir.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Yükleme betiği: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Dosyalar kopyalanıyor...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Kayıt Defteri güncelleştiriliyor...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Başlat menüsü güncelleştiriliyor...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Yönetim yazılımını yükle</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>İstasyon yazılımını yükle</translation>
    </message>
</context>
</TS>
