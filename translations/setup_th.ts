<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>ไม่สามารถเปิดไฟล์ %1 ได้</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>ข้อความเกินความจุของกล่องข้อความ</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออก</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>ใช่ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ไม่ใช่ (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>เลิกทำ (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ทำซ้ำ (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ตัด (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>คัดลอก (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>วาง (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>การติดตั้ง</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>บันทึกการติดตั้ง</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก (&amp;X)</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>โปรแกรมติดตั้งได้ทำการติดตั้งเสร็จสมบูรณ์แล้ว หากต้องการใช้ซอฟต์แวร์ที่ติดตั้ง คุณต้องรีสตาร์ทคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>สคริปต์การติดตั้ง: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>กำลังคัดลอกไฟล์...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>กำลังอัปเดตรีจิสทรี...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>กำลังอัปเดตเมนูเริ่ม...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>ถัดไป (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก (&amp;X)</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>ถัดไป (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก (&amp;X)</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>ติดตั้งซอฟต์แวร์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>ติดตั้งซอฟต์แวร์สถานีงาน</translation>
    </message>
</context>
</TS>
