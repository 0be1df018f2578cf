<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Smart Game Format File</source>
        <translation>Smart Game Format 파일</translation>
    </message>
    <message>
        <source>Neostone Record File </source>
        <translation>Neostone 기보 파일 </translation>
    </message>
    <message>
        <source>Same As SGF File</source>
        <translation>SGF 파일과 같은 형식</translation>
    </message>
    <message>
        <source>Man Record File</source>
        <translation>MAN 기보 파일</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GOS)</source>
        <translation>온라인 바둑 서비스의 기보 파일 (GOS)</translation>
    </message>
    <message>
        <source>Record File of an Online Go Server (NGF)</source>
        <translation>온라인 바둑 서버의 기보 파일 (NGF)</translation>
    </message>
    <message>
        <source>Japan Record File</source>
        <translation>일본 기보 파일</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GO)</source>
        <translation>온라인 바둑 서비스의 기보 파일 (GO)</translation>
    </message>
    <message>
        <source>VanteloKifuStudio Index File</source>
        <translation>VanteloKifuStudio 색인 파일</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GIB)</source>
        <translation>온라인 바둑 서비스의 기보 파일 (GIB)</translation>
    </message>
    <message>
        <source>VanteloKifuStudio File</source>
        <translation>VanteloKifuStudio 파일</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (BF)</source>
        <translation>온라인 바둑 서비스의 기보 파일 (BF)</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GOM)</source>
        <translation>온라인 바둑 서비스의 기보 파일 (GOM)</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>GoSet.ini has no path to be saved to</source>
        <translation>GoSet.ini에 저장할 경로가 없습니다</translation>
    </message>
    <message>
        <source>Please Visit VanteloKifuStudio Homepage And Download %1 File</source>
        <translation>VanteloKifuStudio 홈페이지를 방문하여 %1 파일을 내려받으십시오</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>파이프(FIFO)입니다</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>장치입니다</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>소켓입니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot write %1: it is %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot create a file beside %1: %2</source>
        <translation>%1 옆에 파일을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1을(를) 교체할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory for %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2을(를) 읽기에 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, more than the limit of %3 (VANTO_RECORD_SIZE_LIMIT)</source>
        <translation>%1을(를) 읽을 수 없습니다: 크기가 %2(으)로 한도 %3을(를) 넘습니다 (VANTO_RECORD_SIZE_LIMIT)</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>%1을(를) 읽기에 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>%1 is too large to read</source>
        <translation>%1은(는) 너무 커서 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>no writer for this record kind</source>
        <translation>이 기보 형식으로는 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>the colour depth must be 1, 4, 8 or 24 bits</source>
        <translation>색 깊이는 1, 4, 8, 24비트 중 하나여야 합니다</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>그림이 비어 있습니다</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>그림이 너무 커서 BMP 파일로 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>SGF File</source>
        <translation>SGF 파일</translation>
    </message>
    <message>
        <source>VLO File</source>
        <translation>VLO 파일</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>대국 정보</translation>
    </message>
    <message>
        <source>Jump to # Move</source>
        <translation>지정한 수로 이동</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Tenuki</source>
        <translation>손빼기</translation>
    </message>
    <message>
        <source>Add Branch</source>
        <translation>가지 추가</translation>
    </message>
    <message>
        <source>Move Numbers</source>
        <translation>수 번호</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>%1 실행 취소(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>%1 다시 실행(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Turn to Next Diagram</source>
        <translation>다음 기보도로 넘기기</translation>
    </message>
    <message>
        <source>Try Play</source>
        <translation>놓아보기</translation>
    </message>
    <message>
        <source>Input Letters</source>
        <translation>글자 입력</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>글자:</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>돌 배치</translation>
    </message>
    <message>
        <source>Please try one more time, OK?</source>
        <translation>다시 한 번 해 보시겠습니까?</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>해설</translation>
    </message>
    <message>
        <source>Point:Black:%1,White:%2</source>
        <translation>점수:흑:%1,백:%2</translation>
    </message>
    <message>
        <source>Territory+Take:Black:%1 White:%2</source>
        <translation>집+따낸 돌:흑:%1 백:%2</translation>
    </message>
    <message>
        <source>Black Rank:%1</source>
        <translation>흑:%1</translation>
    </message>
    <message>
        <source>White Rank:%1</source>
        <translation>백:%1</translation>
    </message>
    <message>
        <source>China Rule (Point, Komi) :</source>
        <translation>중국 규칙 (점수, 덤) :</translation>
    </message>
    <message>
        <source>Japan Rule (Territory, Take, Komi) :</source>
        <translation>일본 규칙 (집, 따낸 돌, 덤) :</translation>
    </message>
    <message>
        <source>Right Area: Row: %1 Column: %2 Value: %3</source>
        <translation>오른쪽 영역: 행: %1 열: %2 값: %3</translation>
    </message>
    <message>
        <source>Left Area: Row: %1 Column: %2 Value: %3</source>
        <translation>왼쪽 영역: 행: %1 열: %2 값: %3</translation>
    </message>
    <message>
        <source>Input is no valid:</source>
        <translation>잘못된 입력:</translation>
    </message>
    <message>
        <source>And~ %1</source>
        <translation>및 %1</translation>
    </message>
    <message>
        <source>Repeat;</source>
        <translation>중복;</translation>
    </message>
    <message>
        <source>Repeat Input:</source>
        <translation>중복 입력:</translation>
    </message>
    <message>
        <source>No Input:</source>
        <translation>입력 누락:</translation>
    </message>
    <message>
        <source>Input Right</source>
        <translation>입력이 올바릅니다</translation>
    </message>
    <message>
        <source>That preset Stone is no exist, please change your setting  </source>
        <translation>그 배치돌이 없습니다. 설정을 바꾸십시오  </translation>
    </message>
    <message>
        <source>That previous game record stone is no exist, please change your setting  </source>
        <translation>그 이전 기보도의 돌이 없습니다. 설정을 바꾸십시오  </translation>
    </message>
    <message>
        <source>Node Name</source>
        <translation>노드 이름</translation>
    </message>
    <message>
        <source>Figure %1</source>
        <translation>제%1보</translation>
    </message>
    <message>
        <source>Figure %1 (%2-%3)</source>
        <translation>제%1보 (%2-%3)</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 is not an index file (its first line is not &quot;%2&quot;)</source>
        <translation>%1은(는) 색인 파일이 아닙니다 (첫 줄이 &quot;%2&quot;이(가) 아닙니다)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is missing (run &quot;vanto-cli library init&quot; or start Vanto once)</source>
        <translation>%1이(가) 없습니다 (&quot;vanto-cli library init&quot;을 실행하거나 Vanto를 한 번 시작하십시오)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1이(가) 손상되었습니다: %2</translation>
    </message>
    <message>
        <source>%1 is no library file (no table %2)</source>
        <translation>%1은(는) 라이브러리 파일이 아닙니다 (%2 테이블이 없습니다)</translation>
    </message>
    <message>
        <source>%1 has no directory row</source>
        <translation>%1에 목차 행이 없습니다</translation>
    </message>
    <message>
        <source>the copy of %1 is incomplete</source>
        <translation>%1의 사본이 완전하지 않습니다</translation>
    </message>
    <message>
        <source>%1 index rows without their data row</source>
        <translation>데이터 행이 없는 색인 행 %1개</translation>
    </message>
    <message>
        <source>%1 data rows without their index row</source>
        <translation>색인 행이 없는 데이터 행 %1개</translation>
    </message>
    <message>
        <source>%1 records whose sizes disagree</source>
        <translation>크기가 맞지 않는 기보 %1개</translation>
    </message>
    <message>
        <source>%1 teaching records whose sizes disagree</source>
        <translation>크기가 맞지 않는 교재 기보 %1개</translation>
    </message>
    <message>
        <source>the game library holds no record %1</source>
        <translation>기보 라이브러리에 %1번 기보가 없습니다</translation>
    </message>
    <message>
        <source>the teaching library holds no record %1</source>
        <translation>교재 라이브러리에 %1번 기보가 없습니다</translation>
    </message>
    <message>
        <source>the game library has no directory row</source>
        <translation>기보 라이브러리에 목차 행이 없습니다</translation>
    </message>
    <message>
        <source>the teaching library has no directory row</source>
        <translation>교재 라이브러리에 목차 행이 없습니다</translation>
    </message>
    <message>
        <source>cannot replace %1 by %2</source>
        <translation>%1을(를) %2(으)로 교체할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>cannot flush %1</source>
        <translation>%1을(를) 디스크에 기록할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>%1을(를) %2(으)로 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>a replacement must stay in %1</source>
        <translation>교체하는 파일은 %1 폴더 안에 있어야 합니다</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1이(가) 이미 있습니다</translation>
    </message>
    <message>
        <source>%1 is no update file (no table %2)</source>
        <translation>%1은(는) 업데이트 파일이 아닙니다 (%2 테이블이 없습니다)</translation>
    </message>
    <message>
        <source>cannot make a temporary folder</source>
        <translation>임시 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the move index cannot be written</source>
        <translation>수 색인을 기록할 수 없습니다</translation>
    </message>
    <message>
        <source>a pattern stone lies off the 19-line board</source>
        <translation>패턴의 돌이 19줄 바둑판 밖에 있습니다</translation>
    </message>
    <message>
        <source>Search Steps must lie between 1 and 500</source>
        <translation>검색할 수 범위는 1에서 500 사이여야 합니다</translation>
    </message>
    <message>
        <source>a move needs a colour: &quot;%1&quot;</source>
        <translation>수에 색을 지정해야 합니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown colour in &quot;%1&quot; (B, W, AB or AW)</source>
        <translation>&quot;%1&quot;의 색을 알 수 없습니다 (B, W, AB, AW 중 하나)</translation>
    </message>
    <message>
        <source>not a point of the 19-line board: &quot;%1&quot;</source>
        <translation>19줄 바둑판의 점이 아닙니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: not enough memory for this record</source>
        <translation>%1: 이 기보를 읽기에 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>%1: the record is too large</source>
        <translation>%1: 기보가 너무 큽니다</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>no row to exchange with</source>
        <translation>자리를 바꿀 행이 없습니다</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>record %1 is the first of its item</source>
        <translation>%1번 기보는 해당 항목의 첫 기보입니다</translation>
    </message>
    <message>
        <source>record %1 is the last of its item</source>
        <translation>%1번 기보는 해당 항목의 마지막 기보입니다</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>이동(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>모드(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Operating</source>
        <translation>조작(&amp;O)</translation>
    </message>
    <message>
        <source>M&amp;ark</source>
        <translation>표시(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>라이브러리(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>네트워크 대국(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>O&amp;ption</source>
        <translation>옵션(&amp;P)</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>음악(&amp;U)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>언어(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>새 기보(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>열기(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Edit	Ctrl+E</source>
        <translation>기보 입력(&amp;E)	Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>저장(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save As &amp;Image...</source>
        <translation>이미지로 저장(&amp;I)...</translation>
    </message>
    <message>
        <source>Create Index &amp;File...</source>
        <translation>색인 파일 만들기(&amp;F)...</translation>
    </message>
    <message>
        <source>Save As N&amp;GF File</source>
        <translation>NGF 파일로 저장(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Copy SGF to Clipboard</source>
        <translation>SGF를 클립보드에 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Pas&amp;te SGF</source>
        <translation>SGF 붙여넣기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>인쇄(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>인쇄 미리 보기(&amp;V)...</translation>
    </message>
    <message>
        <source>Print Game as &amp;Figures...</source>
        <translation>기보도로 인쇄(&amp;F)...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>인쇄 설정(&amp;U)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>실행 취소(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>다시 실행(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Go Game &amp;Information...	Ctrl+I</source>
        <translation>대국 정보(&amp;I)...	Ctrl+I</translation>
    </message>
    <message>
        <source>Input &amp;Test	Ctrl+T</source>
        <translation>입력 검사(&amp;T)	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen and &amp;Re-enter	Ctrl+R    </source>
        <translation>화면을 지우고 다시 입력(&amp;R)	Ctrl+R    </translation>
    </message>
    <message>
        <source>&amp;Unite Diagrams</source>
        <translation>기보도 합치기(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Previous Diagram</source>
        <translation>이전 기보도(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Diagram</source>
        <translation>다음 기보도(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Set Become Previous Diagram</source>
        <translation>이전 기보도의 돌로 지정(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;Become Pre-set Diagram</source>
        <translation>배치돌로 지정(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel Setting</source>
        <translation>지정 취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Previous Move	F5</source>
        <translation>이전 수(&amp;P)	F5</translation>
    </message>
    <message>
        <source>Next &amp;Move	F6</source>
        <translation>다음 수(&amp;M)	F6</translation>
    </message>
    <message>
        <source>&amp;First Move	F11</source>
        <translation>처음 수(&amp;F)	F11</translation>
    </message>
    <message>
        <source>&amp;Last Move	F12</source>
        <translation>마지막 수(&amp;L)	F12</translation>
    </message>
    <message>
        <source>P&amp;revious &amp;Variation  	F7</source>
        <translation>이전 변화도(&amp;R)  	F7</translation>
    </message>
    <message>
        <source>&amp;Next Variation	F8</source>
        <translation>다음 변화도(&amp;N)	F8</translation>
    </message>
    <message>
        <source>Previous &amp;Comment	F9</source>
        <translation>이전 해설(&amp;C)	F9</translation>
    </message>
    <message>
        <source>Next C&amp;omment	F10</source>
        <translation>다음 해설(&amp;O)	F10</translation>
    </message>
    <message>
        <source>&amp;Jump to # Move...</source>
        <translation>지정한 수로 이동(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Automatic Play	Ctrl+U</source>
        <translation>자동 재생(&amp;A)	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Insert Mode...</source>
        <translation>삽입 모드(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Modify Mode...	Ctrl+M</source>
        <translation>수정 모드(&amp;M)...	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Variation Mode...	Ctrl+A</source>
        <translation>변화도 모드(&amp;V)...	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Reruri Mode	Ctrl+W</source>
        <translation>Reruri 모드(&amp;R)	Ctrl+W</translation>
    </message>
    <message>
        <source>Variation Move Number &amp;Re-count Mode</source>
        <translation>변화도 수 번호 새로 매기기 모드(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Show Variation Mode	Ctrl+D</source>
        <translation>변화도 표시 모드(&amp;S)	Ctrl+D</translation>
    </message>
    <message>
        <source>Show &amp;Next Mode</source>
        <translation>다음 수 표시 모드(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o Show Variation Mode</source>
        <translation>변화도 숨김 모드(&amp;O)</translation>
    </message>
    <message>
        <source>Net &amp;Play Assistant Mode</source>
        <translation>네트워크 대국 도우미 모드(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Exchange Move</source>
        <translation>차례 바꾸기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Turn to Next Diagram</source>
        <translation>여기서 다음 기보도로 넘기기(&amp;T)</translation>
    </message>
    <message>
        <source>Try Play in New &amp;Window</source>
        <translation>새 창에서 놓아보기(&amp;W)</translation>
    </message>
    <message>
        <source>Tenu&amp;ki</source>
        <translation>손빼기(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Rotate Board</source>
        <translation>바둑판 회전(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Vertical Rotate Board</source>
        <translation>바둑판 상하 뒤집기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Horizontal Rotate Board</source>
        <translation>바둑판 좌우 뒤집기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Selecting Board Area to Cut</source>
        <translation>잘라 낼 바둑판 영역 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Repeat Previous Selection</source>
        <translation>이전 선택 영역 다시 사용(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;All Board as Image...</source>
        <translation>바둑판 전체를 이미지로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Co&amp;py All Board to Clipboard</source>
        <translation>바둑판 전체를 클립보드에 복사(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save Selection Area as Image...</source>
        <translation>선택 영역을 이미지로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Copy Selection Area to Clipboard</source>
        <translation>선택 영역을 클립보드에 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Save All Board as Black  &amp;White Image...</source>
        <translation>바둑판 전체를 흑백 이미지로 저장(&amp;W)...</translation>
    </message>
    <message>
        <source>Cop&amp;y All Board as Black White Image to Clipboard</source>
        <translation>바둑판 전체를 흑백 이미지로 클립보드에 복사(&amp;Y)</translation>
    </message>
    <message>
        <source>Save Selection Area as &amp;Black White Image...</source>
        <translation>선택 영역을 흑백 이미지로 저장(&amp;B)...</translation>
    </message>
    <message>
        <source>C&amp;opy Selection Area Black White to Clipboard</source>
        <translation>선택 영역을 흑백으로 클립보드에 복사(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Delete a Branch or Node	Ctrl+Del</source>
        <translation>가지 또는 노드 삭제(&amp;D)	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Count Territory</source>
        <translation>계가(&amp;C)</translation>
    </message>
    <message>
        <source>D&amp;isplay Dead Stone</source>
        <translation>사석 표시(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Add Stone...        </source>
        <translation>돌 배치(&amp;A)...        </translation>
    </message>
    <message>
        <source>Add &amp;Triange Label...</source>
        <translation>삼각형 표시 넣기(&amp;T)...</translation>
    </message>
    <message>
        <source>Add &amp;Square Label...</source>
        <translation>사각형 표시 넣기(&amp;S)...</translation>
    </message>
    <message>
        <source>Add &amp;X Label...</source>
        <translation>X 표시 넣기(&amp;X)...</translation>
    </message>
    <message>
        <source>Add &amp;Circle Label...</source>
        <translation>원 표시 넣기(&amp;C)...</translation>
    </message>
    <message>
        <source>Add &amp;Letter Label...</source>
        <translation>글자 표시 넣기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Blank Any Markers</source>
        <translation>모든 표시 지우기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;View Library	Ctrl+L</source>
        <translation>라이브러리 보기(&amp;V)	Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Previous Record</source>
        <translation>이전 기보(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Record</source>
        <translation>다음 기보(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Train Life and Death	Ctrl+G</source>
        <translation>사활 훈련(&amp;T)	Ctrl+G</translation>
    </message>
    <message>
        <source>Backup &amp;Go Library...</source>
        <translation>기보 라이브러리 백업(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Backup Teach Library...  </source>
        <translation>교재 라이브러리 백업(&amp;B)...  </translation>
    </message>
    <message>
        <source>&amp;Load Go Library...</source>
        <translation>기보 라이브러리 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>L&amp;oad Teach Library...</source>
        <translation>교재 라이브러리 불러오기(&amp;O)...</translation>
    </message>
    <message>
        <source>Co&amp;mpress Go Library</source>
        <translation>기보 라이브러리 압축(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Compress Teach Library</source>
        <translation>교재 라이브러리 압축(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;UpDate Library</source>
        <translation>라이브러리 업데이트(&amp;U)</translation>
    </message>
    <message>
        <source>Network----&amp;Listen...</source>
        <translation>네트워크----대국 기다리기(&amp;L)...</translation>
    </message>
    <message>
        <source>Network----&amp;Connect...</source>
        <translation>네트워크----상대에 접속(&amp;C)...</translation>
    </message>
    <message>
        <source>E&amp;xit Network</source>
        <translation>네트워크 대국 끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Select Stone</source>
        <translation>돌 색 선택(&amp;S)</translation>
    </message>
    <message>
        <source>Select Play &amp;First(Black)</source>
        <translation>먼저 두기 선택(흑)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Rollback</source>
        <translation>무르기(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;esign</source>
        <translation>기권(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>새 대국(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Adjourned</source>
        <translation>대국 중단(&amp;A)</translation>
    </message>
    <message>
        <source>Resu&amp;me...</source>
        <translation>중단한 대국 이어 두기(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;End Game</source>
        <translation>대국 종료(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Batch Convert Processing...  </source>
        <translation>일괄 변환(&amp;B)...  </translation>
    </message>
    <message>
        <source>&amp;Split SGF...</source>
        <translation>SGF 나누기(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Unite SGF</source>
        <translation>SGF 합치기(&amp;U)</translation>
    </message>
    <message>
        <source>Standard &amp;Tool Bar     </source>
        <translation>표준 도구 모음(&amp;T)     </translation>
    </message>
    <message>
        <source>&amp;Library Bar</source>
        <translation>라이브러리 도구 모음(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Marker Bar</source>
        <translation>표시 도구 모음(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;ove Bar</source>
        <translation>이동 도구 모음(&amp;O)</translation>
    </message>
    <message>
        <source>Mo&amp;de Bar</source>
        <translation>모드 도구 모음(&amp;D)</translation>
    </message>
    <message>
        <source>O&amp;perating Bar</source>
        <translation>조작 도구 모음(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>Set Game &amp;Board Size...</source>
        <translation>바둑판 크기 설정(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>효과음 재생(&amp;P)</translation>
    </message>
    <message>
        <source>Set &amp;Coordinate</source>
        <translation>좌표 표시(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Marking Stone</source>
        <translation>돌에 수 번호 표시(&amp;M)</translation>
    </message>
    <message>
        <source>S&amp;et Board...        </source>
        <translation>바둑판 설정(&amp;E)...        </translation>
    </message>
    <message>
        <source>Edit Font...</source>
        <translation>편집 글꼴...</translation>
    </message>
    <message>
        <source>&amp;Stone Font...</source>
        <translation>돌 글꼴(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Printing Font...</source>
        <translation>인쇄 글꼴(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Default Font</source>
        <translation>기본 글꼴(&amp;D)</translation>
    </message>
    <message>
        <source>Set &amp;Autoplay Interval...</source>
        <translation>자동 재생 간격 설정(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File Associations...</source>
        <translation>파일 연결(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Other Setting...</source>
        <translation>기타 설정(&amp;O)...</translation>
    </message>
    <message>
        <source>Full Screen &amp;Display	Ctrl+F</source>
        <translation>전체 화면(&amp;D)	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Select Music...</source>
        <translation>음악 선택(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Play Music</source>
        <translation>음악 재생(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top Music              </source>
        <translation>음악 정지(&amp;T)              </translation>
    </message>
    <message>
        <source>&amp;Contents    F1 </source>
        <translation>도움말 목차(&amp;C)    F1 </translation>
    </message>
    <message>
        <source>&amp;About VanteloKifuStudio</source>
        <translation>VanteloKifuStudio 정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Visiting Webpage   </source>
        <translation>웹 페이지 방문(&amp;V)   </translation>
    </message>
    <message>
        <source>Standard ToolBar</source>
        <translation>표준 도구 모음</translation>
    </message>
    <message>
        <source>Library Tool Bar</source>
        <translation>라이브러리 도구 모음</translation>
    </message>
    <message>
        <source>Movement bar</source>
        <translation>이동 도구 모음</translation>
    </message>
    <message>
        <source>Mode bar</source>
        <translation>모드 도구 모음</translation>
    </message>
    <message>
        <source>Operating bar</source>
        <translation>조작 도구 모음</translation>
    </message>
    <message>
        <source>Labeling bar</source>
        <translation>표시 도구 모음</translation>
    </message>
    <message>
        <source>Fast &amp;Backward</source>
        <translation>빠르게 뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>Fast &amp;Forward</source>
        <translation>빠르게 앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>Board Key Left</source>
        <translation>바둑판 키: 왼쪽</translation>
    </message>
    <message>
        <source>Board Key Right</source>
        <translation>바둑판 키: 오른쪽</translation>
    </message>
    <message>
        <source>Board Key Up</source>
        <translation>바둑판 키: 위</translation>
    </message>
    <message>
        <source>Board Key Down</source>
        <translation>바둑판 키: 아래</translation>
    </message>
    <message>
        <source>&amp;Turn to Main Diagram</source>
        <translation>실전 진행으로 돌아가기(&amp;T)</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>All Go Files</source>
        <translation>모든 기보 파일</translation>
    </message>
    <message>
        <source>SGF MGT VLO Files</source>
        <translation>SGF MGT VLO 파일</translation>
    </message>
    <message>
        <source>NGF UGF Files</source>
        <translation>NGF UGF 파일</translation>
    </message>
    <message>
        <source>BDX GOS Files</source>
        <translation>BDX GOS 파일</translation>
    </message>
    <message>
        <source>IGO ISHI Files</source>
        <translation>IGO ISHI 파일</translation>
    </message>
    <message>
        <source>MAN GIB Files</source>
        <translation>MAN GIB 파일</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Our Side Name:%1</source>
        <translation>내 이름:%1</translation>
    </message>
    <message>
        <source>Local Computer IP Address:%1</source>
        <translation>내 컴퓨터 IP 주소:%1</translation>
    </message>
    <message>
        <source>Waiting oppoent to connect......</source>
        <translation>상대의 접속을 기다리는 중......</translation>
    </message>
    <message>
        <source>Connecting to Opponent computer......</source>
        <translation>상대 컴퓨터에 접속하는 중......</translation>
    </message>
    <message>
        <source>Opponent Name:%1</source>
        <translation>상대 이름:%1</translation>
    </message>
    <message>
        <source>Opponent IP Address:%1</source>
        <translation>상대 IP 주소:%1</translation>
    </message>
    <message>
        <source>Tenuki</source>
        <translation>손빼기</translation>
    </message>
    <message>
        <source>Opponent no allow you to undo</source>
        <translation>상대가 무르기를 허락하지 않았습니다</translation>
    </message>
    <message>
        <source>Oppoent resign</source>
        <translation>상대가 기권했습니다</translation>
    </message>
    <message>
        <source>Opponent request to adjourn</source>
        <translation>상대가 대국 중단을 요청했습니다</translation>
    </message>
    <message>
        <source>Opponent propose to end the game  </source>
        <translation>상대가 대국 종료를 제안했습니다  </translation>
    </message>
    <message>
        <source>Oppoent request to open a new game  </source>
        <translation>상대가 새 대국을 요청했습니다  </translation>
    </message>
    <message>
        <source>Opponent reject to resume the game  </source>
        <translation>상대가 대국 이어 두기를 거절했습니다  </translation>
    </message>
    <message>
        <source>Opponent cancel to resume the game  </source>
        <translation>상대가 대국 이어 두기를 취소했습니다  </translation>
    </message>
    <message>
        <source>Opponent request to undo 1 move, are you agree?</source>
        <translation>상대가 한 수 무르기를 요청했습니다. 동의하시겠습니까?</translation>
    </message>
    <message>
        <source>Opponent request to resume the game, are you agree?</source>
        <translation>상대가 중단한 대국을 이어 두자고 요청했습니다. 동의하시겠습니까?</translation>
    </message>
    <message>
        <source>Waiting for opponent retrieve back the game record......</source>
        <translation>상대가 기보를 불러오기를 기다리는 중......</translation>
    </message>
    <message>
        <source>Opponent is agree to resume the adjoured game, please select the game record.</source>
        <translation>상대가 중단한 대국을 이어 두는 데 동의했습니다. 기보를 선택하십시오.</translation>
    </message>
    <message>
        <source>Lading the file......</source>
        <translation>파일을 불러오는 중......</translation>
    </message>
    <message>
        <source>The game has more than 1000 moves and cannot be resumed over the network.</source>
        <translation>1000수가 넘는 대국은 네트워크로 이어 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>기보가 수정되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Our Move</source>
        <translation>내 차례</translation>
    </message>
    <message>
        <source>Opponent Move</source>
        <translation>상대 차례</translation>
    </message>
    <message>
        <source>I think you are better resign!</source>
        <translation>기권하시는 게 좋겠습니다!</translation>
    </message>
    <message>
        <source>Please move faster!</source>
        <translation>조금 빨리 두어 주십시오!</translation>
    </message>
    <message>
        <source>This move is really good!</source>
        <translation>정말 좋은 수입니다!</translation>
    </message>
    <message>
        <source>Good to you!</source>
        <translation>잘 두셨습니다!</translation>
    </message>
    <message>
        <source>Good Tesuji Move!</source>
        <translation>좋은 맥점입니다!</translation>
    </message>
    <message>
        <source>Interesting Move!</source>
        <translation>재미있는 수입니다!</translation>
    </message>
    <message>
        <source>Good Move!</source>
        <translation>좋은 수입니다!</translation>
    </message>
    <message>
        <source>Bad Move!</source>
        <translation>나쁜 수입니다!</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Move in doubt</source>
        <translation>의문수</translation>
    </message>
    <message>
        <source>Interesting move</source>
        <translation>흥미로운 수</translation>
    </message>
    <message>
        <source>In black Favor</source>
        <translation>흑 유리</translation>
    </message>
    <message>
        <source>Black Favor</source>
        <translation>흑 우세</translation>
    </message>
    <message>
        <source>In white favor</source>
        <translation>백 유리</translation>
    </message>
    <message>
        <source>White Favor</source>
        <translation>백 우세</translation>
    </message>
    <message>
        <source>Bad move</source>
        <translation>악수</translation>
    </message>
    <message>
        <source>Bad Move</source>
        <translation>큰 악수</translation>
    </message>
    <message>
        <source>Local point good move</source>
        <translation>맥점</translation>
    </message>
    <message>
        <source>Situation is running smooth so far</source>
        <translation>지금까지 형세가 팽팽합니다</translation>
    </message>
    <message>
        <source>Situation is running smooth sofar</source>
        <translation>지금까지 형세가 아주 팽팽합니다</translation>
    </message>
    <message>
        <source>Difficult to judge situation favor which size</source>
        <translation>어느 쪽이 유리한지 판단하기 어렵습니다</translation>
    </message>
    <message>
        <source>Situation now is entry into cticial phase</source>
        <translation>형세가 이제 결정적인 국면에 들어섰습니다</translation>
    </message>
    <message>
        <source>Situation now entry into important phase</source>
        <translation>형세가 이제 중요한 국면에 들어섰습니다</translation>
    </message>
    <message>
        <source>this is a library index file, not a record; open it from the library</source>
        <translation>라이브러리 색인 파일이며 기보가 아닙니다. 라이브러리에서 여십시오</translation>
    </message>
    <message>
        <source>Failed to read the file</source>
        <translation>파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>기전</translation>
    </message>
    <message>
        <source>Game Round</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Result : </source>
        <translation>결과 : </translation>
    </message>
    <message>
        <source>Black Team</source>
        <translation>흑 팀</translation>
    </message>
    <message>
        <source>White Team</source>
        <translation>백 팀</translation>
    </message>
    <message>
        <source>Game Rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Time Rule</source>
        <translation>초읽기</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>덤</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>치석</translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation>대국 이름</translation>
    </message>
    <message>
        <source>Record Source</source>
        <translation>기보 출처</translation>
    </message>
    <message>
        <source>Commented By</source>
        <translation>해설자</translation>
    </message>
    <message>
        <source>Record By</source>
        <translation>기록자</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <source>Backgound Information</source>
        <translation>배경 정보</translation>
    </message>
    <message>
        <source>the file is too short to be a record</source>
        <translation>파일이 너무 짧아 기보가 아닙니다</translation>
    </message>
    <message>
        <source>the file is of no known record format</source>
        <translation>알려진 기보 형식의 파일이 아닙니다</translation>
    </message>
    <message>
        <source>no game information found</source>
        <translation>대국 정보가 없습니다</translation>
    </message>
    <message>
        <source>the file holds no record</source>
        <translation>파일에 기보가 없습니다</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>흑 불계승</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>백 불계승</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>흑 시간승</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>백 시간승</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>흑 반칙승</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>백 반칙승</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>흑 승</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>백 승</translation>
    </message>
    <message>
        <source>Black wins by %1 point</source>
        <translation>흑 %1집 승</translation>
    </message>
    <message>
        <source>Black wins by %1 points</source>
        <translation>흑 %1집 승</translation>
    </message>
    <message>
        <source>White wins by %1 point</source>
        <translation>백 %1집 승</translation>
    </message>
    <message>
        <source>White wins by %1 points</source>
        <translation>백 %1집 승</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>무효</translation>
    </message>
    <message>
        <source>Unknown result</source>
        <translation>결과 알 수 없음</translation>
    </message>
</context>
<context>
    <name>RecordTools</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>1 file could not be read: %1</source>
        <translation>파일 1개를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 files could not be read: %2</source>
        <translation>파일 %1개를 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>Search Event</source>
        <translation>기전 검색</translation>
    </message>
    <message>
        <source>Search Other Info</source>
        <translation>기타 정보 검색</translation>
    </message>
    <message>
        <source>Exact Match</source>
        <translation>완전 일치</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search Title</source>
        <translation>제목 검색</translation>
    </message>
    <message>
        <source>Search Key Words</source>
        <translation>키워드 검색</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>%1 file could not be read: %2</source>
        <translation>파일 %1개를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 files could not be read: %2</source>
        <translation>파일 %1개를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: holds no complete game</source>
        <translation>%1: 완전한 대국이 없습니다</translation>
    </message>
    <message>
        <source>the file name &quot;%1&quot; must not hold a &apos;/&apos;</source>
        <translation>파일 이름 &quot;%1&quot;에 &apos;/&apos;이(가) 들어갈 수 없습니다</translation>
    </message>
    <message>
        <source>piece %1 would replace the source file %2; choose another folder or file name</source>
        <translation>나눈 조각 %1이(가) 원본 파일 %2을(를) 덮어쓰게 됩니다. 다른 폴더나 파일 이름을 고르십시오</translation>
    </message>
    <message>
        <source>%1: holds no readable SGF file</source>
        <translation>%1: 읽을 수 있는 SGF 파일이 없습니다</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardController</name>
    <message>
        <source>Board &amp;Bar</source>
        <translation>바둑판 도구 모음(&amp;B)</translation>
    </message>
    <message>
        <source>Board Button &amp;Pane</source>
        <translation>바둑판 버튼 창(&amp;P)</translation>
    </message>
    <message>
        <source>The board cannot be turned: a point would leave the board.</source>
        <translation>바둑판을 돌릴 수 없습니다. 바둑판 밖으로 나가는 점이 생깁니다.</translation>
    </message>
    <message>
        <source>%1 (Black)  VS  %2 (White)</source>
        <translation>%1 (흑)  VS  %2 (백)</translation>
    </message>
    <message>
        <source>Move %1    Black to play</source>
        <translation>제%1수    흑 차례</translation>
    </message>
    <message>
        <source>Move %1    White to play</source>
        <translation>제%1수    백 차례</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>계가 중</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardFrame</name>
    <message>
        <source>Node name</source>
        <translation>노드 이름</translation>
    </message>
    <message>
        <source>The name of the current move or branch</source>
        <translation>현재 수 또는 가지의 이름</translation>
    </message>
    <message>
        <source>First move</source>
        <translation>처음 수</translation>
    </message>
    <message>
        <source>Previous move</source>
        <translation>이전 수</translation>
    </message>
    <message>
        <source>Back 10 moves</source>
        <translation>10수 뒤로</translation>
    </message>
    <message>
        <source>Go to move...</source>
        <translation>지정한 수로 이동...</translation>
    </message>
    <message>
        <source>Forward 10 moves</source>
        <translation>10수 앞으로</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>다음 수</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>마지막 수</translation>
    </message>
    <message>
        <source>Previous variation</source>
        <translation>이전 변화도</translation>
    </message>
    <message>
        <source>Next variation</source>
        <translation>다음 변화도</translation>
    </message>
    <message>
        <source>Previous comment</source>
        <translation>이전 해설</translation>
    </message>
    <message>
        <source>Next comment</source>
        <translation>다음 해설</translation>
    </message>
    <message>
        <source>Automatic play</source>
        <translation>자동 재생</translation>
    </message>
    <message>
        <source>Variation mode</source>
        <translation>변화도 모드</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>삽입 모드</translation>
    </message>
    <message>
        <source>Edit mode</source>
        <translation>수정 모드</translation>
    </message>
    <message>
        <source>New record entering mode</source>
        <translation>새 기보 입력 모드</translation>
    </message>
    <message>
        <source>Reruri mode</source>
        <translation>Reruri 모드</translation>
    </message>
    <message>
        <source>Show variation mode</source>
        <translation>변화도 표시 모드</translation>
    </message>
    <message>
        <source>No show variation mode</source>
        <translation>변화도 숨김 모드</translation>
    </message>
    <message>
        <source>Show next mode</source>
        <translation>다음 수 표시 모드</translation>
    </message>
    <message>
        <source>Variation re-count mode</source>
        <translation>변화도 수 번호 새로 매기기 모드</translation>
    </message>
    <message>
        <source>Train life and death</source>
        <translation>사활 훈련</translation>
    </message>
    <message>
        <source>Move numbers</source>
        <translation>수 번호</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Board settings...</source>
        <translation>바둑판 설정...</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>효과음 재생</translation>
    </message>
    <message>
        <source>Game information...</source>
        <translation>대국 정보...</translation>
    </message>
    <message>
        <source>Open the most recent file</source>
        <translation>가장 최근 파일 열기</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>인쇄...</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>이전 기보</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>다음 기보</translation>
    </message>
    <message>
        <source>Try play in a new window</source>
        <translation>새 창에서 놓아보기</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>프로그램 끝내기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardSettingsDialog</name>
    <message>
        <source>Setting Game Board</source>
        <translation>바둑판 설정</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>바둑판</translation>
    </message>
    <message>
        <source>Inside Board</source>
        <translation>기본 제공 바둑판</translation>
    </message>
    <message>
        <source>Board Pattern %1</source>
        <translation>바둑판 무늬 %1</translation>
    </message>
    <message>
        <source>Monotone Board</source>
        <translation>단색 바둑판</translation>
    </message>
    <message>
        <source>Custom Board</source>
        <translation>사용자 지정 바둑판</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>돌</translation>
    </message>
    <message>
        <source>Inside Stone</source>
        <translation>기본 제공 돌</translation>
    </message>
    <message>
        <source>Stone Type %1</source>
        <translation>돌 모양 %1</translation>
    </message>
    <message>
        <source>Monotone Stone</source>
        <translation>단색 돌</translation>
    </message>
    <message>
        <source>Custom Stone</source>
        <translation>사용자 지정 돌</translation>
    </message>
    <message>
        <source>Custom Black</source>
        <translation>사용자 지정 흑돌</translation>
    </message>
    <message>
        <source>Custom White</source>
        <translation>사용자 지정 백돌</translation>
    </message>
    <message>
        <source>Resize Stone</source>
        <translation>돌 크기 조절</translation>
    </message>
    <message>
        <source>Grey Grade</source>
        <translation>흑돌 회색 농도</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>바둑판 색</translation>
    </message>
    <message>
        <source>3D Line</source>
        <translation>입체 선</translation>
    </message>
    <message>
        <source>Coordiante</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Wide Lines</source>
        <translation>굵은 선</translation>
    </message>
    <message>
        <source>Big Board</source>
        <translation>큰 바둑판</translation>
    </message>
    <message>
        <source>The path is too long: %1</source>
        <translation>경로가 너무 깁니다: %1</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>이미지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png);;BMP Files(*.bmp)</source>
        <translation>이미지 파일 (*.bmp *.png);;BMP 파일(*.bmp)</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardSizeDialog</name>
    <message>
        <source>Setting Board Size</source>
        <translation>바둑판 크기 설정</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>바둑판 크기</translation>
    </message>
    <message>
        <source>Please enter an integer between 3 and 29.</source>
        <translation>3에서 29 사이의 정수를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::ButtonOverflow</name>
    <message>
        <source>More buttons</source>
        <translation>버튼 더 보기</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::DiagramCommands</name>
    <message>
        <source>Input Test</source>
        <translation>입력 검사</translation>
    </message>
    <message>
        <source>The typed diagram has not been made into a record. Leave diagram input?</source>
        <translation>입력한 기보도를 아직 기보로 만들지 않았습니다. 기보 입력을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>기보가 수정되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>%1
Leave diagram input without making a record of the sheet?</source>
        <translation>%1
입력한 기보도를 기보로 만들지 않고 기보 입력을 끝내시겠습니까?</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::DiagramInputView</name>
    <message>
        <source>Preset stone index number:%1</source>
        <translation>배치돌 번호:%1</translation>
    </message>
    <message>
        <source>Index within the records set number:%1</source>
        <translation>기보 안의 수 번호:%1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigureCommands</name>
    <message>
        <source>Bmp Files(*.bmp)|*.bmp|PNG Files(*.png)|*.png|SVG Files(*.svg)|*.svg|PDF Files(*.pdf)|*.pdf||</source>
        <translation>BMP 파일(*.bmp)|*.bmp|PNG 파일(*.png)|*.png|SVG 파일(*.svg)|*.svg|PDF 파일(*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>%1 (B) - %2 (W)</source>
        <translation>%1 (흑) - %2 (백)</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>프린터를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Print Game as Figures</source>
        <translation>기보도로 인쇄</translation>
    </message>
    <message>
        <source>Start a new figure every how many moves? (0: at diagram marks only)</source>
        <translation>몇 수마다 새 기보도를 시작할까요? (0: 다음 기보도로 넘기기 표시에서만)</translation>
    </message>
    <message>
        <source>%1: images are saved as BMP, PNG, SVG or PDF files</source>
        <translation>%1: 이미지는 BMP, PNG, SVG, PDF 파일로 저장됩니다</translation>
    </message>
    <message>
        <source>Save game record as image file</source>
        <translation>기보를 이미지 파일로 저장</translation>
    </message>
    <message>
        <source>There is no board area to save.</source>
        <translation>저장할 바둑판 영역이 없습니다.</translation>
    </message>
    <message>
        <source>Save Board as Image</source>
        <translation>바둑판을 이미지로 저장</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigureFiles</name>
    <message>
        <source>an image is written as PNG or BMP</source>
        <translation>이미지는 PNG 또는 BMP로 저장됩니다</translation>
    </message>
    <message>
        <source>cannot make the image: %1</source>
        <translation>이미지를 만들 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigurePainter</name>
    <message>
        <source>Pass: %1</source>
        <translation>패스: %1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::HideMarkersDialog</name>
    <message>
        <source>Hide Markers</source>
        <translation>표시 숨기기</translation>
    </message>
    <message>
        <source>Re-count Move Number</source>
        <translation>수 번호 새로 매기기</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::ImageAttributeDialog</name>
    <message>
        <source>Image Attribute</source>
        <translation>이미지 속성</translation>
    </message>
    <message>
        <source>Game Board Size(Image Resolution)</source>
        <translation>바둑판 크기(이미지 해상도)</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <translation>색 깊이</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <translation>%1비트</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CAddFilesDlg</name>
    <message>
        <source>Init Files Index</source>
        <translation>파일 색인 초기화</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>File Index</source>
        <translation>파일 색인</translation>
    </message>
    <message>
        <source>New File Index</source>
        <translation>새 파일 색인</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CLibraryDlg</name>
    <message>
        <source>Go Record Manager</source>
        <translation>기보 관리자</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>검색(&amp;S)...</translation>
    </message>
    <message>
        <source>Please select either of one:</source>
        <translation>다음 중 하나를 고르세요:</translation>
    </message>
    <message>
        <source>Modify Record Information</source>
        <translation>기보 정보 수정</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Hide the left part</source>
        <translation>왼쪽 부분 숨기기</translation>
    </message>
    <message>
        <source>Show the left part</source>
        <translation>왼쪽 부분 보이기</translation>
    </message>
    <message>
        <source>Create Item Index</source>
        <translation>항목 색인 만들기</translation>
    </message>
    <message>
        <source>And</source>
        <translation>그리고</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>&amp;Create Item Index...</source>
        <translation>항목 색인 만들기(&amp;C)...</translation>
    </message>
    <message>
        <source>S&amp;end Record to List</source>
        <translation>기보를 목록으로 보내기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add Record to List</source>
        <translation>기보를 목록에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Load Record from Folder...</source>
        <translation>폴더에서 기보 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>Load Record from &amp;Files...</source>
        <translation>파일에서 기보 불러오기(&amp;F)...</translation>
    </message>
    <message>
        <source>Load Record from Ig&amp;o File...</source>
        <translation>Igo 파일에서 기보 불러오기(&amp;O)...</translation>
    </message>
    <message>
        <source>Load lastest &amp;Go Files...</source>
        <translation>최신 기보 파일 불러오기(&amp;G)...</translation>
    </message>
    <message>
        <source>This is top!</source>
        <translation>맨 위입니다!</translation>
    </message>
    <message>
        <source>This is bottom</source>
        <translation>맨 아래입니다</translation>
    </message>
    <message>
        <source>The record could not be saved into the library: the library it came from was replaced. Save it as a file to keep it.</source>
        <translation>기보를 라이브러리에 저장할 수 없습니다. 이 기보를 가져온 라이브러리가 교체되었습니다. 보존하려면 파일로 저장하십시오.</translation>
    </message>
    <message>
        <source>The record could not be saved into the library: its row is gone.

%1</source>
        <translation>기보를 라이브러리에 저장할 수 없습니다. 해당 행이 없어졌습니다.

%1</translation>
    </message>
    <message>
        <source>Export All Record...</source>
        <translation>모든 기보 내보내기...</translation>
    </message>
    <message>
        <source>Export Selection Record...</source>
        <translation>선택한 기보 내보내기...</translation>
    </message>
    <message>
        <source>Search the Same Record</source>
        <translation>같은 기보 찾기</translation>
    </message>
    <message>
        <source>Delete the Same Record</source>
        <translation>같은 기보 삭제</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>After deleted the record can not be restore, are you sure want to delete?</source>
        <translation>삭제한 기보는 되살릴 수 없습니다. 정말 삭제하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be deleted; their rows stay in the list.</source>
        <translation>
            <numerusform>기보 %n개를 삭제하지 못했습니다. 해당 행은 목록에 남아 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>%1 of %2 records could not be exported to %3.</source>
        <translation>기보 %2개 중 %1개를 %3(으)로 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>The list is still being filled; please search when it is done.</source>
        <translation>아직 목록을 채우는 중입니다. 다 채워진 뒤에 검색하십시오.</translation>
    </message>
    <message>
        <source>Searching the games...</source>
        <translation>대국을 검색하는 중...</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>교재</translation>
    </message>
    <message>
        <source>The records could not be imported.

%1</source>
        <translation>기보를 가져올 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>대국자</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>양쪽</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>기전</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>All Go Files</source>
        <translation>모든 기보 파일</translation>
    </message>
    <message>
        <source>IGO File</source>
        <translation>IGO 파일</translation>
    </message>
    <message>
        <source>All File</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CLibraryTree</name>
    <message>
        <source>The directory could not be saved.

%1</source>
        <translation>목차를 저장할 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>새 분류</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you delete the records indexed by the item?</source>
        <translation>이 항목으로 색인된 기보도 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;New Class</source>
        <translation>새 분류(&amp;N)</translation>
    </message>
    <message>
        <source>New &amp;Item</source>
        <translation>새 항목(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>이름 바꾸기(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>위로 이동(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>아래로 이동(&amp;W)</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CTeachSide</name>
    <message>
        <source>Add Record from Files</source>
        <translation>파일에서 기보 추가</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>&amp;Load Record from Folder...</source>
        <translation>폴더에서 기보 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>Load Record from &amp;Files...</source>
        <translation>파일에서 기보 불러오기(&amp;F)...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Search Key Words</source>
        <translation>키워드 검색</translation>
    </message>
    <message>
        <source>This is top!</source>
        <translation>맨 위입니다!</translation>
    </message>
    <message>
        <source>This is bottom</source>
        <translation>맨 아래입니다</translation>
    </message>
    <message>
        <source>The record could not be saved into the teaching library: its row is gone. Save As keeps it in a file.

%1</source>
        <translation>기보를 교재 라이브러리에 저장할 수 없습니다. 해당 행이 없어졌습니다. [다른 이름으로 저장]으로 파일에 보존할 수 있습니다.

%1</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Please Input Key Words</source>
        <translation>키워드를 입력하십시오</translation>
    </message>
    <message>
        <source>The records could not be added.

%1</source>
        <translation>기보를 추가할 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>The records could not be exported.

%1</source>
        <translation>기보를 내보낼 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>%1 of %2 records could not be exported.</source>
        <translation>기보 %2개 중 %1개를 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Add Record From Folder...</source>
        <translation>폴더에서 기보 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>Add Record from &amp;Files...</source>
        <translation>파일에서 기보 추가(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Cut Record</source>
        <translation>기보 잘라내기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Record</source>
        <translation>기보 붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Move Selection Up</source>
        <translation>선택 항목 위로 이동(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Selection Down</source>
        <translation>선택 항목 아래로 이동(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Export Reocrd...</source>
        <translation>기보 내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>All Go Files</source>
        <translation>모든 기보 파일</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CTrainSettingDlg</name>
    <message>
        <source>Train Life and Death Setting</source>
        <translation>사활 훈련 설정</translation>
    </message>
    <message>
        <source>Toggle Train Life and Death mode</source>
        <translation>사활 훈련 모드 켜기/끄기</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>다음 수 표시</translation>
    </message>
    <message>
        <source>After Setting, Please Select Teach From Teach Library</source>
        <translation>설정한 뒤 교재 라이브러리에서 교재를 선택하십시오</translation>
    </message>
    <message>
        <source>First</source>
        <translation>먼저 두는 쪽</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>양쪽</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::ExportNameDialog</name>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>기전</translation>
    </message>
    <message>
        <source>Black vs White</source>
        <translation>흑 대 백</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>앞에 붙일 글자</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>뒤에 붙일 글자</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::GameListModel</name>
    <message>
        <source>Has comments</source>
        <translation>해설 있음</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>기전</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::TeachListModel</name>
    <message>
        <source>Read</source>
        <translation>읽음</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>읽지 않음</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>책갈피 있음</translation>
    </message>
    <message>
        <source>Not bookmarked</source>
        <translation>책갈피 없음</translation>
    </message>
    <message>
        <source>Teach Title</source>
        <translation>교재 제목</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>키워드</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::AssistantFolderDialog</name>
    <message>
        <source>Software Save Record File Folder</source>
        <translation>대국 프로그램의 기보 저장 폴더</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::JoinGameDialog</name>
    <message>
        <source>Network Play Join The Game</source>
        <translation>네트워크 대국 - 대국 참가</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>내 이름</translation>
    </message>
    <message>
        <source>Local IP Address</source>
        <translation>내 IP 주소</translation>
    </message>
    <message>
        <source>Connecting IP Address</source>
        <translation>접속할 IP 주소</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::NetworkPage</name>
    <message>
        <source>Tenuki</source>
        <translation>손빼기</translation>
    </message>
    <message>
        <source>Rollback</source>
        <translation>무르기</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>기권</translation>
    </message>
    <message>
        <source>Adjourned</source>
        <translation>대국 중단</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>대국 종료</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>새 대국</translation>
    </message>
    <message>
        <source>Resume...</source>
        <translation>중단한 대국 이어 두기...</translation>
    </message>
    <message>
        <source>Select Stone</source>
        <translation>돌 색 선택</translation>
    </message>
    <message>
        <source>Play First(Black)</source>
        <translation>먼저 두기(흑)</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::SetupGameDialog</name>
    <message>
        <source>Network Play  Setup The Game</source>
        <translation>네트워크 대국 - 대국 개설</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>내 이름</translation>
    </message>
    <message>
        <source>Local IP Address</source>
        <translation>내 IP 주소</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::GameInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>대국 정보</translation>
    </message>
    <message>
        <source>Backgound Information</source>
        <translation>배경 정보</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>기전</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>Black rank</source>
        <translation>흑 기력</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>White rank</source>
        <translation>백 기력</translation>
    </message>
    <message>
        <source>Black team</source>
        <translation>흑 팀</translation>
    </message>
    <message>
        <source>White eam</source>
        <translation>백 팀</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>초읽기</translation>
    </message>
    <message>
        <source>Timelimit</source>
        <translation>제한 시간</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>덤</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>치석</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>대국 이름</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>해설자</translation>
    </message>
    <message>
        <source>User</source>
        <translation>기록자</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::TreePane</name>
    <message>
        <source>Current Game</source>
        <translation>현재 대국</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>새로 고침(&amp;F)</translation>
    </message>
    <message>
        <source>First</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>새 대국</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>차례 바꾸기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>수 번호</translation>
    </message>
    <message>
        <source>Coordiante</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>&amp;Add Main Branch</source>
        <translation>주 가지 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Sub Branch</source>
        <translation>하위 가지 추가(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load File to Branch...</source>
        <translation>파일을 가지로 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Paste SGF to Branch</source>
        <translation>SGF를 가지로 붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Copy Branch</source>
        <translation>가지 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Insert stone</source>
        <translation>돌 삽입</translation>
    </message>
    <message>
        <source>Edit next move</source>
        <translation>다음 수 수정</translation>
    </message>
    <message>
        <source>Add branch(Variation)</source>
        <translation>가지 추가(변화도)</translation>
    </message>
    <message>
        <source>&amp;Reruri Mode	Ctrl+W</source>
        <translation>Reruri 모드(&amp;R)	Ctrl+W</translation>
    </message>
    <message>
        <source>Variation Move Number &amp;Re-count Mode</source>
        <translation>변화도 수 번호 새로 매기기 모드(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Node or Branch	Ctrl+Del</source>
        <translation>노드 또는 가지 삭제(&amp;D)	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Exchange Move</source>
        <translation>차례 바꾸기(&amp;E)</translation>
    </message>
    <message>
        <source>Tenu&amp;ki</source>
        <translation>손빼기(&amp;K)</translation>
    </message>
    <message>
        <source>C&amp;ount Territory</source>
        <translation>계가(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>도구 모음 보이기(&amp;T)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Control Pannel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Move %1   White to play</source>
        <translation>제%1수   백 차례</translation>
    </message>
    <message>
        <source>Move %1   Black to play</source>
        <translation>제%1수   흑 차례</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::VariationTreeModel</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>대국 정보</translation>
    </message>
    <message>
        <source>Game Record</source>
        <translation>기보</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>변화도</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>Turn to next diagram</source>
        <translation>다음 기보도로 넘기기</translation>
    </message>
</context>
<context>
    <name>vanto::shell::AutoplayIntervalDialog</name>
    <message>
        <source>Setting Time Interval</source>
        <translation>시간 간격 설정</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>vanto::shell::Autosave</name>
    <message>
        <source>VanteloKifuStudio did not close properly. Restore the autosaved copy of %1 from %2?</source>
        <translation>VanteloKifuStudio가 정상적으로 종료되지 않았습니다. %2에 자동 저장된 %1의 사본을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Keep the autosaved copy for the next start?</source>
        <translation>자동 저장된 사본을 다음 실행 때까지 남겨 둘까요?</translation>
    </message>
    <message>
        <source>VanteloKifuStudio did not close properly. Restore the autosaved copy of an unsaved record from %1?</source>
        <translation>VanteloKifuStudio가 정상적으로 종료되지 않았습니다. %1에 자동 저장된, 저장하지 않은 기보의 사본을 복원하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>vanto::shell::CQuilvaneDoc</name>
    <message>
        <source>Cannot open %1

%2</source>
        <translation>%1을(를) 열 수 없습니다

%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save As NGF File</source>
        <translation>NGF 파일로 저장</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>기보가 수정되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save file failure  <byte value="xd"/>
Please confirm target destination is writable  </source>
        <translation>파일을 저장하지 못했습니다  <byte value="xd"/>
저장할 위치에 쓸 수 있는지 확인하십시오  </translation>
    </message>
    <message>
        <source>SGF File(*.sgf)|*.sgf||</source>
        <translation>SGF 파일(*.sgf)|*.sgf||</translation>
    </message>
    <message>
        <source>SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||</source>
        <translation>SGF 파일(*.sgf)|*.sgf|VLO 파일(*.vlo)|*.vlo||</translation>
    </message>
    <message>
        <source>All Go Files(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|SGF MGT VLO Files(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|NGF UGF Files(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS Files(*.bdx;*.gos)|*.bdx;*.gos|IGO ISHI Files(*.igo;*.go)|*.igo;*.go|MAN GIB Files(*.man;*.gib)|*.man;*.gib|All Files(*.*)|*.*||</source>
        <translation>모든 기보 파일(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|SGF MGT VLO 파일(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|NGF UGF 파일(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS 파일(*.bdx;*.gos)|*.bdx;*.gos|IGO ISHI 파일(*.igo;*.go)|*.igo;*.go|MAN GIB 파일(*.man;*.gib)|*.man;*.gib|모든 파일(*.*)|*.*||</translation>
    </message>
    <message>
        <source>NGF Files(*.ngf)|*.ngf||</source>
        <translation>NGF 파일(*.ngf)|*.ngf||</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 VS %2</translation>
    </message>
</context>
<context>
    <name>vanto::shell::EditView</name>
    <message>
        <source>Good shape.</source>
        <translation>좋은 모양입니다.</translation>
    </message>
    <message>
        <source>This is the vital point.</source>
        <translation>이곳이 급소입니다.</translation>
    </message>
    <message>
        <source>Too slow: tenuki was bigger.</source>
        <translation>너무 느립니다. 손빼는 것이 더 컸습니다.</translation>
    </message>
    <message>
        <source>An empty triangle: bad shape.</source>
        <translation>빈삼각입니다. 나쁜 모양입니다.</translation>
    </message>
</context>
<context>
    <name>vanto::shell::FileAssociationsDialog</name>
    <message>
        <source>Modify File Associations</source>
        <translation>파일 연결 수정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Turn over</source>
        <translation>선택 반전</translation>
    </message>
</context>
<context>
    <name>vanto::shell::HelpWindow</name>
    <message>
        <source>VanteloKifuStudio Help</source>
        <translation>VanteloKifuStudio 도움말</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>처음(&amp;H)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation>%1을(를) 열 수 있는 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>This page of the manual is missing: %1</source>
        <translation>설명서의 이 페이지가 없습니다: %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The user manual is missing&lt;/h2&gt;&lt;p&gt;It should be the file&lt;/p&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p&gt;Reinstall the program to bring it back; the manual is also the file &lt;code&gt;docs/manual/index.html&lt;/code&gt; of the program&apos;s sources.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;사용 설명서가 없습니다&lt;/h2&gt;&lt;p&gt;설명서는 다음 파일이어야 합니다&lt;/p&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p&gt;프로그램을 다시 설치하면 복구됩니다. 설명서는 프로그램 소스의 &lt;code&gt;docs/manual/index.html&lt;/code&gt; 파일이기도 합니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>vanto::shell::LibraryCommands</name>
    <message>
        <source>The library is busy importing records; try again when the import has finished.</source>
        <translation>라이브러리가 기보를 가져오는 중입니다. 가져오기가 끝난 뒤에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed

%1</source>
        <translation>실패했습니다

%1</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Backing up the library...</source>
        <translation>라이브러리를 백업하는 중...</translation>
    </message>
    <message>
        <source>The go library will replace current go library, continue?</source>
        <translation>불러온 기보 라이브러리가 현재 기보 라이브러리를 대체합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The teach library will replace current teach library, continue?</source>
        <translation>불러온 교재 라이브러리가 현재 교재 라이브러리를 대체합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)|*.dat||</source>
        <translation>DAT 파일(*.dat)|*.dat||</translation>
    </message>
    <message>
        <source>Loading the library...</source>
        <translation>라이브러리를 불러오는 중...</translation>
    </message>
    <message>
        <source>Compressing the library...</source>
        <translation>라이브러리를 압축하는 중...</translation>
    </message>
    <message>
        <source>Updating the library...</source>
        <translation>라이브러리를 업데이트하는 중...</translation>
    </message>
</context>
<context>
    <name>vanto::shell::MainWindow</name>
    <message>
        <source>File Associations</source>
        <translation>파일 연결</translation>
    </message>
    <message>
        <source>About VanteloKifuStudio</source>
        <translation>VanteloKifuStudio 정보</translation>
    </message>
    <message>
        <source>Replay, study and annotate Go game records.</source>
        <translation>바둑 기보를 재생하고 연구하며 해설을 다는 프로그램입니다.</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>사용 설명서</translation>
    </message>
</context>
<context>
    <name>vanto::shell::MusicListDialog</name>
    <message>
        <source>Select Music</source>
        <translation>음악 선택</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>모두 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a *.aac *.mid *.midi);;All Files (*)</source>
        <translation>오디오 파일 (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a *.aac *.mid *.midi);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>vanto::shell::NetCommands</name>
    <message>
        <source>Cannot wait for the opponent on port %1: %2</source>
        <translation>포트 %1에서 상대를 기다릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Connecting to Opponent computer......</source>
        <translation>상대 컴퓨터에 접속하는 중......</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크 대국</translation>
    </message>
    <message>
        <source>Opponent is disconnect  </source>
        <translation>상대와의 연결이 끊어졌습니다  </translation>
    </message>
    <message>
        <source>IP Address you entry is no correct, please re-enter  <byte value="xd"/>
If you are no connect into Internet, will show this message as well  </source>
        <translation>입력한 IP 주소가 올바르지 않습니다. 다시 입력하십시오  <byte value="xd"/>
인터넷에 연결되어 있지 않을 때에도 이 메시지가 표시됩니다  </translation>
    </message>
    <message>
        <source>Connecting to Opponent computer fail. Please check whether now your computer is connect into Internet or Opponent already setup the game.<byte value="xd"/>
Retry To Make Connection?</source>
        <translation>상대 컴퓨터에 접속하지 못했습니다. 내 컴퓨터가 인터넷에 연결되어 있는지, 상대가 대국을 개설했는지 확인하십시오.<byte value="xd"/>
다시 접속하시겠습니까?</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>vanto::shell::OtherSettingDialog</name>
    <message>
        <source>Other Setting</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Current Stone</source>
        <translation>현재 수</translation>
    </message>
    <message>
        <source>Current Stone Marker Color</source>
        <translation>현재 수 표시 색</translation>
    </message>
    <message>
        <source>Current Stone Font Color</source>
        <translation>현재 수 글자 색</translation>
    </message>
    <message>
        <source>Autoplay Time Interval (Second)</source>
        <translation>자동 재생 시간 간격(초)</translation>
    </message>
    <message>
        <source>Show Last Move Number Only</source>
        <translation>마지막 수 번호만 표시</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Variation Move Number Re-count Mode</source>
        <translation>변화도 수 번호 새로 매기기 모드</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>효과음 재생</translation>
    </message>
    <message>
        <source>Guess Mode</source>
        <translation>수 맞히기 모드(사활 훈련)</translation>
    </message>
    <message>
        <source>Right Click Clean Out Try Play Move</source>
        <translation>오른쪽 클릭으로 놓아본 수 지우기</translation>
    </message>
    <message>
        <source>Display Node Internal Result</source>
        <translation>노드 안의 변화도 표시</translation>
    </message>
    <message>
        <source>Marking Stone</source>
        <translation>돌에 수 번호 표시</translation>
    </message>
    <message>
        <source>Uppercase Letter Label</source>
        <translation>글자 표시를 대문자로</translation>
    </message>
    <message>
        <source>Show Next Mode</source>
        <translation>다음 수 표시 모드</translation>
    </message>
    <message>
        <source>No Show Variation</source>
        <translation>변화도 숨김</translation>
    </message>
    <message>
        <source>Next Move Hints</source>
        <translation>다음 수 힌트</translation>
    </message>
    <message>
        <source>Stone Sound</source>
        <translation>돌 놓는 소리</translation>
    </message>
    <message>
        <source>Dead Stone Sound</source>
        <translation>돌 따내는 소리</translation>
    </message>
    <message>
        <source>Variation Sound</source>
        <translation>변화도 소리</translation>
    </message>
    <message>
        <source>WAV Files(*.wav)|*.wav||</source>
        <translation>WAV 파일(*.wav)|*.wav||</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::BatchConvertDialog</name>
    <message>
        <source>Game Record Format Conversion</source>
        <translation>기보 형식 변환</translation>
    </message>
    <message>
        <source>Current Record Path</source>
        <translation>원본 기보 경로</translation>
    </message>
    <message>
        <source>Target Record Format</source>
        <translation>대상 기보 형식</translation>
    </message>
    <message>
        <source>Target Record Path</source>
        <translation>대상 기보 경로</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Choose the target record path first.</source>
        <translation>먼저 대상 기보 경로를 선택하십시오.</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>파일 1개를 변환했습니다.</translation>
    </message>
    <message>
        <source>%1 files converted.</source>
        <translation>파일 %1개를 변환했습니다.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>취소했습니다.</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::SplitSgfDialog</name>
    <message>
        <source>Split SGF</source>
        <translation>SGF 나누기</translation>
    </message>
    <message>
        <source>Select SGF File</source>
        <translation>SGF 파일 선택</translation>
    </message>
    <message>
        <source>Save To...</source>
        <translation>저장 위치...</translation>
    </message>
    <message>
        <source>Sub File Name</source>
        <translation>나눈 파일 이름</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>SGF Files(*.sgf)</source>
        <translation>SGF 파일(*.sgf)</translation>
    </message>
    <message>
        <source>Choose the folder to save to first.</source>
        <translation>먼저 저장할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>%1 games written.</source>
        <translation>대국 %1개를 저장했습니다.</translation>
    </message>
    <message>
        <source>The text from byte %1 on closes no game and was not written.</source>
        <translation>%1바이트부터의 텍스트는 대국을 끝맺지 않아 저장하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::TryPlayWindow</name>
    <message>
        <source>Try Play In New Window</source>
        <translation>새 창에서 놓아보기</translation>
    </message>
    <message>
        <source>Please Input Play(Fuseki)</source>
        <translation>수순(포석)을 입력하십시오</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>원래대로</translation>
    </message>
    <message>
        <source>No Match Order</source>
        <translation>순서 무시</translation>
    </message>
    <message>
        <source>No Match Black</source>
        <translation>흑 무시</translation>
    </message>
    <message>
        <source>No Match White</source>
        <translation>백 무시</translation>
    </message>
    <message>
        <source>Search Steps</source>
        <translation>검색할 수 범위</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Keep the tried line as a variation of the record</source>
        <translation>놓아본 수순을 기보의 변화도로 남기기</translation>
    </message>
    <message>
        <source>There is no new move to keep.</source>
        <translation>남길 새 수가 없습니다.</translation>
    </message>
    <message>
        <source>The position this window started from is no longer in the record; the line cannot be kept.</source>
        <translation>이 창을 시작한 국면이 더 이상 기보에 없습니다. 수순을 남길 수 없습니다.</translation>
    </message>
    <message>
        <source>The line cannot be added to the record now.</source>
        <translation>지금은 수순을 기보에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter an integer between 1 and 500.</source>
        <translation>1에서 500 사이의 정수를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::UniteSgfDialog</name>
    <message>
        <source>Unite SGF File</source>
        <translation>SGF 파일 합치기</translation>
    </message>
    <message>
        <source>Select SGF Folder</source>
        <translation>SGF 폴더 선택</translation>
    </message>
    <message>
        <source>Save To...</source>
        <translation>저장 위치...</translation>
    </message>
    <message>
        <source>Unite</source>
        <translation>합치기</translation>
    </message>
    <message>
        <source>Choose the file to save to first.</source>
        <translation>먼저 저장할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>SGF Files</source>
        <translation>SGF 파일</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
